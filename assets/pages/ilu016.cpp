// Page 16: Shepard's tables: two table tops of the same shape, one turned a quarter round.

#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu016(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 6.4);
    auto table = [&](QPointF o, QPointF v1, QPointF v2) {
        QPolygonF quad({o, o + v1, o + v1 + v2, o + v2});
        // Legs under the three lowest corners.
        QPolygonF corners = quad;
        std::sort(corners.begin(), corners.end(), [](QPointF a, QPointF b) { return a.y() > b.y(); });
        for (int i = 0; i < 3; ++i)
            f.bar(corners[i], corners[i] + QPointF(0, 1.4), 0.16, QColor(0x5B, 0x3A, 0x1E));
        page.pen(QColor(0x3B, 0x25, 0x12), 0);
        page.brush(QColor(0xC8, 0x8A, 0x4A));
        f.polygon(quad);
    };
    // The second top is the first turned by 90 degrees: (x, y) becomes (-y, x) in square units.
    const QPointF v1(3.4, -1.9), v2(1.1, 0.7);
    auto turned = [](QPointF v) { return QPointF(-v.y(), v.x()); };
    table(QPointF(-5.4, 0.2), v1, v2);
    table(QPointF(2.4, -3.0), turned(v1), turned(v2));
}

}  // namespace assets
