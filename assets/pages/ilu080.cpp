// Page 80: the blind spot: with the left eye closed, the disc vanishes at the right distance.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu080(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 2.4);
    // The disc 8.8 units (11.4 cm on a 96 dpi screen) right of the cross: 16 degrees out at 40 cm,
    // where the blind spot lies, as on the next page.
    f.bar(QPointF(-5.0, -0.5), QPointF(-5.0, 0.5), 0.14, Qt::black);
    f.bar(QPointF(-5.5, 0), QPointF(-4.5, 0), 0.14, Qt::black);
    page.fillOnly(Qt::black);
    f.circle(QPointF(3.8, 0), 0.5);
}

}  // namespace assets
