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
    auto floorAt = [](double x) { return 1.9 - 0.18 * (1 - (x / 3.4) * (x / 3.4)); };
    QPolygonF base;
    for (int i = 0; i <= 20; ++i) {
        const double x = -3.4 + 6.8 * i / 20;
        base << QPointF(x, floorAt(x));
    }
    base << QPointF(3.5, 2.4) << QPointF(-3.5, 2.4);
    f.polygon(base);
    // Six columns standing on the curve. Each tapers upwards, not in a straight line but with a
    // slight convex swell, the entasis (exaggerated): the half-width falls from `foot` to `neck` as
    // the square of the height, so the profile bulges outwards from the straight taper.
    const double top = -1.05, foot = 0.27, neck = 0.16;
    for (int i = 0; i < 6; ++i) {
        const double x = -2.75 + i * 1.1;
        const double bottom = floorAt(x) + 0.02;
        auto halfWidth = [&](double h) { return foot - (foot - neck) * h * h; };
        QPolygonF col;
        for (int k = 0; k <= 16; ++k) {
            const double h = k / 16.0;
            col << QPointF(x - halfWidth(h), bottom + (top - bottom) * h);
        }
        for (int k = 16; k >= 0; --k) {
            const double h = k / 16.0;
            col << QPointF(x + halfWidth(h), bottom + (top - bottom) * h);
        }
        f.polygon(col);
        f.rect(QRectF(x - 0.3, top, 0.6, 0.1));  // the abacus of the capital
    }
}

}  // namespace assets
