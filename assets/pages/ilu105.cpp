// Page 105: the wagon-wheel effect: frames of a turning wheel, each spoke almost a spoke ahead.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu105(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 3.4);
    for (int frame = 0; frame < 3; ++frame) {
        const QPointF c(-4 + frame * 4, 0);
        page.pen(QColor(0x90, 0x90, 0x90), 0);
        page.noBrush();
        f.rect(QRectF(c.x() - 1.7, -1.7, 3.4, 3.4));
        f.ring(c, 1.3, 1.45, QColor(0x40, 0x30, 0x20));
        for (int s = 0; s < 8; ++s) {
            // 40 degrees a frame with spokes 45 degrees apart: each spoke looks 5 degrees behind.
            const double a = s * M_PI / 4 + frame * 40 * M_PI / 180;
            f.bar(c, c + QPointF(std::cos(a), std::sin(a)) * 1.3, 0.08, s == 0 ? QColor(0xC0, 0x20, 0x20) : QColor(0x40, 0x30, 0x20));
        }
        page.fillOnly(QColor(0x40, 0x30, 0x20));
        f.circle(c, 0.16);
    }
}

}  // namespace assets
