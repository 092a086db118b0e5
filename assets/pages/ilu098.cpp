// Page 98: the waterfall illusion: water falling between rocks that then seem to rise.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu098(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2500);
    page.fillOnly(QColor(0x8A, 0x80, 0x74));
    f.rect(QRectF(-3, -2.5, 6, 5));
    page.fillOnly(QColor(0x6A, 0x60, 0x55));
    f.polygon(QPolygonF({QPointF(-3, -2.5), QPointF(-1.2, -2.5), QPointF(-1.0, 2.5), QPointF(-3, 2.5)}));
    f.polygon(QPolygonF({QPointF(3, -2.5), QPointF(1.2, -2.5), QPointF(1.0, 2.5), QPointF(3, 2.5)}));
    page.fillOnly(QColor(0x4F, 0x8F, 0xD0));
    f.rect(QRectF(-1.1, -2.5, 2.2, 5));
    for (int i = 0; i < 9; ++i) {
        const double x = -0.95 + i * 0.24;
        QPolygonF wave;
        for (int k = 0; k <= 20; ++k)
            wave << QPointF(x + 0.05 * std::sin(k * 1.3 + i), -2.5 + k * 0.25);
        for (int k = 0; k < 20; ++k)
            f.bar(wave[k], wave[k + 1], 0.035, QColor(0xE6, 0xF2, 0xFF));
    }
    // Arrows: the water goes down; afterwards the rocks seem to go up.
    f.bar(QPointF(-2.1, -1.2), QPointF(-2.1, 0.9), 0.1, Qt::white);
    page.fillOnly(Qt::white);
    f.polygon(QPolygonF({QPointF(-2.1, -1.55), QPointF(-2.4, -1.1), QPointF(-1.8, -1.1)}));
}

}  // namespace assets
