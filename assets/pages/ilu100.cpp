// Page 100: rotating snakes: rings of black, blue, white and yellow that seem to turn.

#include <algorithm>
#include <cmath>
#include <utility>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu100(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 9, 3.2);
    const QColor order[] = {QColor(0x10, 0x10, 0x10), QColor(0x22, 0x3C, 0xC8), QColor(0xFF, 0xFF, 0xFF), QColor(0xF2, 0xD0, 0x0A)};
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    f.rect(QRectF(-4.5, -1.6, 9, 3.2));
    for (int disc = 0; disc < 3; ++disc) {
        const QPointF c(-3 + disc * 3, 0);
        for (int ring = 4; ring >= 1; --ring) {
            const double r1 = 0.37 * ring, r0 = r1 - 0.37;
            const int segments = 8 + ring * 4;
            const bool reverse = (ring + disc) % 2 == 1;
            for (int s = 0; s < segments; ++s)
                for (int k = 0; k < 4; ++k) {
                    const double span = 2 * M_PI / segments;
                    const double a0 = s * span + k * span / 4, a1 = a0 + span / 4;
                    QPolygonF p;
                    for (int i = 0; i <= 3; ++i) {
                        const double a = a0 + (a1 - a0) * i / 3;
                        p << c + QPointF(std::cos(a), std::sin(a)) * r1;
                    }
                    for (int i = 3; i >= 0; --i) {
                        const double a = a0 + (a1 - a0) * i / 3;
                        p << c + QPointF(std::cos(a), std::sin(a)) * std::max(r0, 0.0);
                    }
                    page.fillOnly(order[reverse ? 3 - k : k]);
                    f.polygon(p);
                }
        }
    }
}

}  // namespace assets
