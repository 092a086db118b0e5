// Page 45: Schröder's staircase: a staircase seen from above, or hanging from the ceiling.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu045(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 9.4, 8.0, 2500);
    // The staircase's side outline: five square steps climbing to the right (risers and treads one
    // unit long). An identical copy lies a long diagonal up and to the left, about 100 degrees away
    // from the slope of the steps, so that no joining line runs along an edge of a step.
    constexpr int steps = 5;
    const QPointF origin(-0.5, 3.8);  // the foot of the first riser; the figure is centred on (0, 0)
    const QPointF across(-4.0, -2.6);  // the width of the stairs
    QPolygonF outline;
    outline << origin;
    for (int i = 0; i < steps; ++i)
        outline << origin + QPointF(i, -(i + 1)) << origin + QPointF(i + 1, -(i + 1));
    // Line art only, as Schröder drew it: no face is filled, so nothing says whether the treads are
    // seen from above or from below, and the stairs flip to hang from a ceiling. The side wall (the
    // near outline closed by a vertical under the top step and the floor) is drawn on one outline only.
    const QPointF top = outline.last();
    QPainterPath lines;
    lines.addPolygon(outline);
    lines.lineTo(QPointF(top.x(), origin.y()));
    lines.closeSubpath();
    // The far outline runs on into the joining lines at its two ends, as one chain, so that its
    // corners there are mitred like every other; the inner joining lines end inside its stroke.
    QPolygonF far = outline.translated(across);
    far.prepend(outline.first());
    far.append(outline.last());
    lines.addPolygon(far);
    for (qsizetype i = 1; i + 1 < outline.size(); ++i) {
        lines.moveTo(outline[i]);
        lines.lineTo(outline[i] + across);
    }
    f.stroke(lines, 0.055, QColor(0x22, 0x22, 0x22));
}

}  // namespace assets
