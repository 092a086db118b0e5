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
    // A table: the top (a parallelogram), the thickness of the top under its two front edges, and
    // legs under every corner but the far one, which the top hides.
    const QColor topColour(0xC8, 0x8A, 0x4A), sideColour(0x8E, 0x5A, 0x2C), legColour(0x5B, 0x3A, 0x1E),
        edge(0x3B, 0x25, 0x12);
    const double thickness = 0.28, legLength = 1.5, legWidth = 0.2;
    auto table = [&](QPointF o, QPointF v1, QPointF v2) {
        const QPolygonF quad({o, o + v1, o + v1 + v2, o + v2});
        const QPointF middle = o + (v1 + v2) / 2;
        const QPointF down(0, thickness);
        int far = 0;
        for (int i = 1; i < 4; ++i)
            if (quad[i].y() < quad[far].y())
                far = i;
        for (int i = 0; i < 4; ++i) {
            if (i == far)
                continue;
            // Set in a little from the corner, towards the middle of the top.
            const QPointF foot = quad[i] + (middle - quad[i]) * (0.09 / std::hypot((middle - quad[i]).x(), (middle - quad[i]).y()));
            f.bar(foot, foot + down + QPointF(0, legLength), legWidth, legColour);
        }
        page.pen(edge, 0);
        page.brush(sideColour);
        for (int i = 0; i < 4; ++i) {
            const QPointF a = quad[i], b = quad[(i + 1) % 4];
            // An edge whose outside faces down the page shows the thickness of the top below it.
            const QPointF outward = QPointF(b.y() - a.y(), a.x() - b.x());
            const double orientation = (v1.x() * v2.y() - v1.y() * v2.x()) > 0 ? -1 : 1;
            if (outward.y() * orientation > 0)
                f.polygon(QPolygonF({a, b, b + down, a + down}));
        }
        page.brush(topColour);
        f.polygon(quad);
    };
    // The second top is the first turned by 90 degrees: (x, y) becomes (-y, x) in square units.
    const QPointF v1(3.4, -1.9), v2(1.1, 0.7);
    auto turned = [](QPointF v) { return QPointF(-v.y(), v.x()); };
    table(QPointF(-5.4, 0.2), v1, v2);
    table(QPointF(2.4, -3.2), turned(v1), turned(v2));
}

}  // namespace assets
