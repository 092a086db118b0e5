// Page 97: apparent movement: two lamps lit one after the other look like one lamp that jumps.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu097(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 3.4);
    page.fillOnly(QColor(0x20, 0x20, 0x28));
    f.rect(QRectF(-5.5, -1.7, 11, 3.4));
    page.fillOnly(QColor(0xFF, 0xD4, 0x3A));
    f.circle(QPointF(-2.6, 0.3), 0.55);
    page.fillOnly(QColor(0x5A, 0x50, 0x30));
    f.circle(QPointF(2.6, 0.3), 0.55);
    QPolygonF arc;
    for (int i = 0; i <= 30; ++i) {
        const double a = M_PI + M_PI * i / 30;
        arc << QPointF(std::cos(a) * 2.6, 0.0 + std::sin(a) * 1.1);
    }
    for (int i = 0; i < 30; i += 2)
        f.bar(arc[i], arc[i + 1], 0.06, QColor(0xDD, 0xDD, 0xDD));
    page.fillOnly(QColor(0xDD, 0xDD, 0xDD));
    f.polygon(QPolygonF({QPointF(2.6, 0.0), QPointF(2.35, -0.3), QPointF(2.85, -0.3)}));
}

}  // namespace assets
