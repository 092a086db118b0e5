// Page 80: the blind spot: with the left eye closed, the disc vanishes at the right distance.

#include "blindspot.h"
#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu080(Page& page)
{
    using namespace blindspot;
    Figure f = figure(page);
    cross(f);
    page.fillOnly(Qt::black);
    f.circle(QPointF(kTarget, 0), 0.5);
}

}  // namespace assets
