// Page 5: the vertical-horizontal illusion: an inverted T and an L, each with equal arms.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu005(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 14, 6);
    f.bar(QPointF(-6.5, 2.6), QPointF(-1.5, 2.6), 0.12, kInk);
    f.bar(QPointF(-4, 2.6), QPointF(-4, -2.4), 0.12, kInk);
    f.bar(QPointF(1.5, 2.6), QPointF(6.5, 2.6), 0.12, kBlue);
    f.bar(QPointF(1.5, 2.66), QPointF(1.5, -2.4), 0.12, kBlue);
}

}  // namespace assets
