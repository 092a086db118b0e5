// Page 4: Brentano's figure: one line in two equal parts, fins shared at the middle.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu004(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 15, 4);
    const double fin = 1.3, a = 36 * M_PI / 180, dx = fin * std::cos(a), dy = fin * std::sin(a);
    f.bar(QPointF(-6, 0), QPointF(6, 0), 0.1, kInk);
    for (double s : {-1.0, 1.0}) {
        f.bar(QPointF(-6, 0), QPointF(-6 - dx, s * dy), 0.1, kInk);  // open fins at the left end
        f.bar(QPointF(0, 0), QPointF(dx, s * dy), 0.1, kInk);        // shared fins at the middle
        f.bar(QPointF(6, 0), QPointF(6 - dx, s * dy), 0.1, kInk);    // arrowhead at the right end
    }
    page.fillOnly(kRed);
    f.circle(QPointF(0, 0), 0.16);
}

}  // namespace assets
