// Page 10: Delbœuf's illusion: equal discs, one inside a close ring.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu010(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 9, 4);
    f.ring(QPointF(-2.2, 0), 1.3, 1.38, kInk);
    page.fillOnly(kInk);
    f.circle(QPointF(-2.2, 0), 1);
    f.circle(QPointF(2.2, 0), 1);
}

}  // namespace assets
