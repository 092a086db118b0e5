// Page 109: waterfall stripes. The stripe field, the red square and the buttons are live; the text
// runs in a column on their right, from under the title down, clear of "continúa".

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu109(Page& page)
{
    page.heading();
    const double top = page.title() + 120;
    page.continua();
    // The stripe field ends 6720 twips from the window's left; the page picture starts 360 twips in.
    const double column = fromPictureTwips(QPointF(6720 - 360, 0)).x() + 110;
    page.body(QRectF(column, top, kRight - column, 0));
}

}  // namespace assets
