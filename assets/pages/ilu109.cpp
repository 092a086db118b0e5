// Page 109: waterfall stripes. The stripe field, the red square and the buttons are live; the text
// stands in the column on their right.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu109(Page& page)
{
    page.heading();
    page.title();
    page.continua();
    const double left = fromPictureTwips(QPointF(6360, 0)).x() + 150;
    page.body(QRectF(left, 1080, kRight - left, 0));
}

}  // namespace assets
