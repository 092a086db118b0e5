// Page 51: the impossible trident: three round prongs on the left, one U-shaped bar on the right.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu051(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 9.8, 5.6, 2400);
    // Six long lines one unit apart, all of one length. On the left each pair is the top and bottom
    // of a round prong ending in an ellipse; on the right the same six lines are the edges of the two
    // arms of one U-shaped bar: lines 1-2-3 the back top edge, the front top edge and the bottom edge
    // of the upper arm, lines 4-5-6 those of the lower arm. Every line runs the whole length, so the
    // middle prong has nowhere to go.
    const double left = -4.3, right = 3.5, block = 0.8, depth = 0.55, rx = 0.3;
    const double edges[] = {-2.5, -1.5, -0.5, 0.5, 1.5, 2.5};
    // Lines 2 and 4 are open paths; 1 and 6 meet at the block's outer end, 3 and 5 at the inner end of
    // the gap between the arms, each pair drawn as one path so that its corners are mitred.
    QPainterPath lines;
    for (int k : {1, 3}) {
        lines.moveTo(left, edges[k]);
        lines.lineTo(right + (k == 1 ? block : 0), edges[k]);
    }
    // The gap closes at the right in a vertical, where a block joins the arms.
    lines.moveTo(left, edges[2]);
    lines.lineTo(right, edges[2]);
    lines.lineTo(right, edges[4]);
    lines.lineTo(left, edges[4]);
    // The outer edges run on along the block, the back top edge by the depth of the top face too,
    // whose end edge slants down to the front; the block's front face ends in a vertical.
    lines.moveTo(left, edges[0]);
    lines.lineTo(right + block + depth, edges[0]);
    lines.lineTo(right + block, edges[1]);
    lines.lineTo(right + block, edges[5]);
    lines.lineTo(left, edges[5]);
    for (double centre : {-2.0, 0.0, 2.0})
        lines.addEllipse(QPointF(left, centre), rx, 0.5);
    // Centred across, from the ellipses' left edge to the block's back corner.
    f.stroke(lines.translated(-(left - rx + right + block + depth) / 2, 0), 0.07, motif::kInk);
}

}  // namespace assets
