// Page 58: Benary's cross: two equal grey triangles, one inside the cross and one outside it.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu058(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    page.fillOnly(Qt::black);
    f.rect(QRectF(-0.8, -2.8, 1.6, 5.6));
    f.rect(QRectF(-2.8, -0.8, 5.6, 1.6));
    page.fillOnly(QColor(0x88, 0x88, 0x88));
    // Inside: in the corner between the upper and the left arm. Outside: on top of the right arm.
    f.polygon(QPolygonF({QPointF(-0.8, -0.8), QPointF(-1.8, -0.8), QPointF(-0.8, -1.8)}));
    f.polygon(QPolygonF({QPointF(1.6, -0.8), QPointF(2.6, -0.8), QPointF(2.6, -1.8)}));
}

}  // namespace assets
