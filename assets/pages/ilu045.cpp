// Page 45: Schröder's staircase: a staircase seen from above, or hanging from the ceiling.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu045(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 7, 6, 2500);
    const int steps = 5;
    const QPointF depth(1.6, -1.0);
    QPolygonF profile;  // the zigzag edge of the steps, from the bottom left
    for (int i = 0; i < steps; ++i) {
        profile << QPointF(-3.2 + i * 0.95, 2.2 - i * 0.85) << QPointF(-3.2 + i * 0.95, 2.2 - (i + 1) * 0.85);
    }
    profile << QPointF(-3.2 + steps * 0.95, 2.2 - steps * 0.85);
    const QColor tread(0xE9, 0xD9, 0xB6), riser(0xA9, 0x8B, 0x5C), edge(0x3A, 0x2C, 0x18);
    for (int i = 0; i + 1 < profile.size(); ++i) {
        page.pen(edge, 0);
        page.brush(i % 2 ? tread : riser);
        f.polygon(QPolygonF({profile[i], profile[i + 1], profile[i + 1] + depth, profile[i] + depth}));
    }
    // The side wall under the steps.
    page.pen(edge, 0);
    page.brush(QColor(0xCB, 0xB4, 0x86));
    QPolygonF side = profile;
    side << QPointF(profile.last().x(), 2.2);
    f.polygon(side);
}

}  // namespace assets
