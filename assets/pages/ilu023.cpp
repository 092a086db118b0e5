// Page 23: Bourdon's illusion: two long triangles tip to tip, one edge of each on one straight line.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu023(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 13, 4);
    // The shared straight line runs from (-6, -0.9) to (6, 0.9).
    page.fillOnly(kInk);
    f.polygon(QPolygonF({QPointF(-6, -0.9), QPointF(0, 0), QPointF(-6, 1.1)}));
    f.polygon(QPolygonF({QPointF(0, 0), QPointF(6, 0.9), QPointF(6, -1.1)}));
}

}  // namespace assets
