// Page 66: the separating cross. The four arms and the scroll bar are live; the instruction stands
// in the column left of the cross.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu066(Page& page)
{
    page.heading();
    page.title();
    page.continua();
    const double right = fromPictureTwips(QPointF(2760, 0)).x() - 120;
    page.body(QRectF(kLeft, 1200, right - kLeft, 0));
}

}  // namespace assets
