// Page 51: the impossible trident: three round prongs on the left, two square bars on the right.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu051(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 9.8, 5.6, 2400);
    // Six long lines one unit apart. On the left each pair is the top and bottom of a round prong
    // ending in an ellipse; on the right the same six lines are the edges of two square bars: lines
    // 1-2-3 the back top edge, the front top edge and the bottom edge of the upper bar, lines 4-5-6
    // those of the lower bar. Every line runs the whole length, so the middle prong has nowhere to go.
    const double left = -4.3, right = 4.3, depth = 0.55, rx = 0.3;
    const double edges[] = {-2.5, -1.5, -0.5, 0.5, 1.5, 2.5};
    QPainterPath lines;
    for (double y : edges) {
        lines.moveTo(left, y);
        lines.lineTo(right, y);
    }
    for (double centre : {-2.0, 0.0, 2.0})
        lines.addEllipse(QPointF(left, centre), rx, 0.5);
    // The ends of the bars: the back top edge runs on by the depth of the top face, whose end edge
    // slants down to the front; the front face ends in a vertical.
    for (int bar = 0; bar < 2; ++bar) {
        const double back = edges[3 * bar], front = edges[3 * bar + 1], bottom = edges[3 * bar + 2];
        lines.moveTo(right, back);
        lines.lineTo(right + depth, back);
        lines.lineTo(right, front);
        lines.lineTo(right, bottom);
    }
    f.stroke(lines.translated(-depth / 2, 0), 0.07, motif::kInk);
}

}  // namespace assets
