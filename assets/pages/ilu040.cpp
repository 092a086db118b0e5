// Page 40: optical corrections of the Parthenon: columns with entasis and a floor curved upwards.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu040(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 7, 5, 2400);
    const QColor stone(0xE6, 0xDB, 0xC3), edge(0x7A, 0x6A, 0x50);
    page.pen(edge, 0);
    page.brush(stone);
    // Pediment and entablature.
    f.polygon(QPolygonF({QPointF(-3.3, -1.6), QPointF(0, -2.5), QPointF(3.3, -1.6)}));
    f.rect(QRectF(-3.3, -1.6, 6.6, 0.55));
    // Stylobate curved slightly upwards in the middle (exaggerated).
    QPolygonF base;
    for (int i = 0; i <= 20; ++i) {
        const double x = -3.4 + 6.8 * i / 20;
        base << QPointF(x, 1.9 - 0.18 * (1 - (x / 3.4) * (x / 3.4)));
    }
    base << QPointF(3.5, 2.4) << QPointF(-3.5, 2.4);
    f.polygon(base);
    // Six columns, thicker in the middle of their height (exaggerated entasis).
    for (int i = 0; i < 6; ++i) {
        const double x = -2.75 + i * 1.1;
        QPolygonF col;
        for (int k = 0; k <= 12; ++k) {
            const double t = k / 12.0;
            col << QPointF(x - 0.2 - 0.06 * std::sin(M_PI * t) - 0.04 * t, -1.05 + t * 2.85);
        }
        for (int k = 12; k >= 0; --k) {
            const double t = k / 12.0;
            col << QPointF(x + 0.2 + 0.06 * std::sin(M_PI * t) + 0.04 * t, -1.05 + t * 2.85);
        }
        f.polygon(col);
    }
}

}  // namespace assets
