// Page 106: Pinna's illusion: two rings of tilted squares that turn when the head moves.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu106(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    const QColor ground(0x9A, 0x9A, 0x9A);
    page.fillOnly(ground);
    f.rect(QRectF(-3, -3, 6, 6));
    // Two rings of separate small squares on grey, each outlined black on two neighbouring sides and
    // white on the other two, and tilted off the radius. The outer ring is the inner one mirrored:
    // tilted the other way, its black and white sides swapped round.
    const double side = 0.32, line = 0.055, tilt = 25 * M_PI / 180;
    for (int ring = 0; ring < 2; ++ring) {
        const double r = ring == 0 ? 1.45 : 2.45;
        const int count = ring == 0 ? 18 : 30;
        const double mirror = ring == 0 ? 1 : -1;
        for (int i = 0; i < count; ++i) {
            const double a = 2 * M_PI * i / count;
            const QPointF c = QPointF(std::cos(a), std::sin(a)) * r;
            // Local axes: u along the radius, v across it, then turned by the tilt.
            const double o = a + mirror * tilt;
            const QPointF u = QPointF(std::cos(o), std::sin(o)), v = QPointF(-std::sin(o), std::cos(o)) * mirror;
            auto corner = [&](double x, double y) { return c + u * x + v * y; };
            const double h = side / 2, g = h - line;
            // Black: the inner side and one flank; white: the outer side and the other flank.
            page.fillOnly(Qt::black);
            f.polygon(QPolygonF({corner(-h, h), corner(-h, -h), corner(h, -h), corner(g, -g), corner(-g, -g), corner(-g, g)}));
            page.fillOnly(Qt::white);
            f.polygon(QPolygonF({corner(h, -h), corner(h, h), corner(-h, h), corner(-g, g), corner(g, g), corner(g, -g)}));
        }
    }
    page.fillOnly(Qt::black);
    f.circle(QPointF(0, 0), 0.08);
}

}  // namespace assets
