// Page 106: Pinna's illusion: two rings of tilted squares that turn when the head moves.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu106(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    page.fillOnly(QColor(0x9A, 0x9A, 0x9A));
    f.rect(QRectF(-3, -3, 6, 6));
    for (int ring = 0; ring < 2; ++ring) {
        const double r = ring == 0 ? 1.6 : 2.55;
        const int count = ring == 0 ? 30 : 46;
        const double tilt = ring == 0 ? M_PI / 4 : -M_PI / 4;
        for (int i = 0; i < count; ++i) {
            const double a = 2 * M_PI * i / count;
            const QPointF c = QPointF(std::cos(a), std::sin(a)) * r;
            const double o = a + tilt;
            const QPointF u = QPointF(std::cos(o), std::sin(o)) * 0.13, v = QPointF(-std::sin(o), std::cos(o)) * 0.13;
            page.fillOnly(Qt::black);
            f.polygon(QPolygonF({c - u - v, c + u - v, c + u + v}));
            page.fillOnly(Qt::white);
            f.polygon(QPolygonF({c - u - v, c + u + v, c - u + v}));
        }
    }
    page.fillOnly(Qt::black);
    f.circle(QPointF(0, 0), 0.08);
}

}  // namespace assets
