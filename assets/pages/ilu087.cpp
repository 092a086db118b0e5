// Page 87: metacontrast: a black disc, then a ring around its edge.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu087(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 3.6);
    page.fillOnly(kInk);
    f.circle(QPointF(-4.3, 0), 1.0);
    f.ring(QPointF(3.3, 0), 1.0, 1.45, kInk);
    f.bar(QPointF(-2.1, 0), QPointF(0.9, 0), 0.1, kBlue);
    page.fillOnly(kBlue);
    f.polygon(QPolygonF({QPointF(1.1, 0), QPointF(0.7, -0.25), QPointF(0.7, 0.25)}));
    page.textCentred(f.at(-4.3, 1.85), QStringLiteral("primero, un instante"), style::caption);
    page.textCentred(f.at(3.3, 1.85), QStringLiteral("después"), style::caption);
}

}  // namespace assets
