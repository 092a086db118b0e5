// Page 90: the Purkinje effect: red and blue flowers among the leaves.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu090(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2500);
    page.fillOnly(QColor(0x2E, 0x6B, 0x2E));
    f.rect(QRectF(-3, -2.5, 6, 5));
    const QPointF centres[] = {{-1.8, -1.2}, {0.2, -1.6}, {1.9, -0.8}, {-1.0, 0.7}, {1.2, 1.2}, {-2.2, 1.6}};
    for (int k = 0; k < 6; ++k) {
        const QColor petal = k % 2 ? QColor(0x2A, 0x44, 0xD8) : QColor(0xE0, 0x1E, 0x1E);
        page.fillOnly(petal);
        for (int i = 0; i < 5; ++i) {
            const double a = 2 * M_PI * i / 5;
            f.circle(centres[k] + QPointF(std::cos(a), std::sin(a)) * 0.32, 0.26);
        }
        page.fillOnly(QColor(0xF4, 0xD0, 0x30));
        f.circle(centres[k], 0.14);
    }
}

}  // namespace assets
