// Page 96: the family opens with a drawing in depth and a figure that seems to move.

#include <algorithm>
#include <cmath>
#include <utility>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu096(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 4);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 12; ++c) {
            page.fillOnly((r + c) % 2 ? Qt::white : Qt::black);
            f.rect(QRectF(-6 + c * 0.5, -2 + r * 0.5, 0.5, 0.5));
        }
    page.fillOnly(Qt::white);
    f.circle(QPointF(-3, 0), 1.2);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            const QPointF p(-4.2 + c * 0.24 + 0.12, -1.2 + r * 0.24 + 0.12);
            if (std::hypot(p.x() + 3, p.y()) < 1.1 && (r / 2 + c) % 2 == 0) {
                page.fillOnly(Qt::black);
                f.rect(QRectF(p.x() - 0.12, p.y() - 0.12, 0.12, 0.24));
            }
        }
    // A corridor in perspective on the right.
    const QRectF outer(1, -2, 5, 4), back(3, -0.6, 1, 0.9);
    page.fillOnly(QColor(0xEE, 0xEA, 0xE0));
    f.rect(outer);
    page.fillOnly(QColor(0xC9, 0xBF, 0xAE));
    f.polygon(QPolygonF({outer.bottomLeft(), outer.bottomRight(), back.bottomRight(), back.bottomLeft()}));
    for (const auto& [a, b] : {std::pair{outer.topLeft(), back.topLeft()}, std::pair{outer.topRight(), back.topRight()},
                               std::pair{outer.bottomLeft(), back.bottomLeft()}, std::pair{outer.bottomRight(), back.bottomRight()}})
        f.bar(a, b, 0.04, QColor(0x5A, 0x50, 0x44));
    page.strokeOnly(QColor(0x5A, 0x50, 0x44), 0);
    f.rect(back);
}

}  // namespace assets
