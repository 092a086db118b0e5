// Page 103: oscillating rings. The ring picture and its buttons are live, in the middle of the
// page; the text stands in the column on its left.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu103(Page& page)
{
    page.heading();
    page.title();
    page.continua();
    const double right = fromPictureTwips(QPointF(2880, 0)).x() - 150;
    page.body(QRectF(kLeft, 1100, right - kLeft, 0));
}

}  // namespace assets
