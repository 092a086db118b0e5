// Page 35: Giovanelli's illusion: dots on one straight line, each inside a circle at another height.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu035(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 4);
    // Seven circles, their centres alternately above and below the line of the dots by 0.55 of the
    // inner radius, so that every dot keeps at least its own radius clear of its circle.
    constexpr double inner = 0.62, outer = 0.7, dot = 0.13, offset = 0.55 * inner;
    for (int i = 0; i < 7; ++i) {
        const double x = -5.1 + i * 1.7;
        f.ring(QPointF(x, i % 2 == 0 ? offset : -offset), inner, outer, kBlue);
        page.fillOnly(kInk);
        f.circle(QPointF(x, 0), dot);
    }
}

}  // namespace assets
