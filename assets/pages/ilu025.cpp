// Page 25: the twisted cord: straight cords made of slanted light and dark strands.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu025(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 4.6);
    page.fillOnly(QColor(0x9A, 0x9A, 0x9A));
    f.rect(QRectF(-6, -2.3, 12, 4.6));
    for (int c = 0; c < 3; ++c) {
        const double y = -1.4 + c * 1.4, w = 0.34, s = 0.24;
        const double tilt = (c % 2 == 0) ? 0.22 : -0.22;
        for (int i = 0; i < 46; ++i) {
            const double x = -5.6 + i * s;
            page.fillOnly(i % 2 ? Qt::white : Qt::black);
            f.polygon(QPolygonF({QPointF(x, y - w / 2), QPointF(x + s, y - w / 2), QPointF(x + s + tilt, y + w / 2),
                                 QPointF(x + tilt, y + w / 2)}));
        }
    }
}

}  // namespace assets
