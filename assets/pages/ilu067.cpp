// Page 67: neon colour spreading: red pieces in a grid of black lines tint the white around them.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu067(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    for (int i = 0; i <= 12; ++i) {
        const double p = -3 + i * 0.5;
        for (bool vertical : {true, false})
            for (int k = 0; k < 12; ++k) {
                const double q0 = -3 + k * 0.5, q1 = q0 + 0.5;
                const QPointF mid = vertical ? QPointF(p, (q0 + q1) / 2) : QPointF((q0 + q1) / 2, p);
                const bool inside = std::hypot(mid.x(), mid.y()) < 1.55;
                const QPointF a = vertical ? QPointF(p, q0) : QPointF(q0, p);
                const QPointF b = vertical ? QPointF(p, q1) : QPointF(q1, p);
                f.bar(a, b, 0.05, inside ? QColor(0xE0, 0x10, 0x20) : QColor(0x10, 0x10, 0x10));
            }
    }
}

}  // namespace assets
