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
    // Line art only, as Schröder drew it: nothing fills a face, so nothing says which side of the
    // steps faces the viewer, and the stairs can flip to hang from a ceiling. The near side wall (the
    // zigzag closed by the floor and the end), the far zigzag and the edges of every step between them.
    const QPointF bottomRight(profile.last().x(), profile.first().y());
    QPainterPath lines;
    lines.addPolygon(profile);
    lines.lineTo(bottomRight);
    lines.closeSubpath();
    lines.addPolygon(profile.translated(depth));
    for (const QPointF& p : profile) {
        lines.moveTo(p);
        lines.lineTo(p + depth);
    }
    f.stroke(lines, 0.06, QColor(0x22, 0x22, 0x22));
}

}  // namespace assets
