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
    f.polygon(QPolygonF({QPointF(-0.8, -2.8), QPointF(0.8, -2.8), QPointF(0.8, -0.8), QPointF(2.8, -0.8), QPointF(2.8, 0.8),
                         QPointF(0.8, 0.8), QPointF(0.8, 2.8), QPointF(-0.8, 2.8), QPointF(-0.8, 0.8), QPointF(-2.8, 0.8),
                         QPointF(-2.8, -0.8), QPointF(-0.8, -0.8)}));
    // Two equal right isosceles triangles, each with black along its two short sides and white
    // along its long side. Outside: in the corner between the upper and the left arm. Inside: cut
    // into the upper edge of the right arm.
    const double leg = 1.0, half = leg / std::sqrt(2.0);
    page.fillOnly(QColor(0x88, 0x88, 0x88));
    f.polygon(QPolygonF({QPointF(-0.8, -0.8), QPointF(-0.8 - leg, -0.8), QPointF(-0.8, -0.8 - leg)}));
    const double x = 1.85;
    f.polygon(QPolygonF({QPointF(x - half, -0.8), QPointF(x + half, -0.8), QPointF(x, -0.8 + half)}));
}

}  // namespace assets
