// Page 44: the Necker cube: a wire cube with every edge drawn.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu044(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    const QPointF d(1.3, -1.3);
    const QRectF front(-2.3, -1.1, 3.4, 3.4);
    // All twelve edges as one shape, so that the corners are clean where three edges meet.
    QPainterPath edges;
    edges.addRect(front);
    edges.addRect(front.translated(d));
    for (const QPointF& corner : {front.topLeft(), front.topRight(), front.bottomRight(), front.bottomLeft()}) {
        edges.moveTo(corner);
        edges.lineTo(corner + d);
    }
    f.stroke(edges, 0.09, kInk);
}

}  // namespace assets
