// Page 109: waterfall stripes. The stripe field, the red square and the buttons are live; the text
// runs in a column on their left, from under the title down, clear of "continúa".

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu109(Page& page)
{
    page.heading();
    const double top = page.title() + 120;
    page.continua();
    // The stripe field starts 2400 twips from the window's left (the page picture's left is the window's).
    const double fieldLeft = fromPictureTwips(QPointF(2400, 0)).x();
    page.body(QRectF(kLeft, top, fieldLeft - 120 - kLeft, 0));
}

}  // namespace assets
