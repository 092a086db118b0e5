// Page 11: the Ebbinghaus illusion: equal centres among large and among small circles.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu011(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 5.6);
    ebbinghaus(f, QPointF(-2.9, 0), 0.55, 6, 1.0, 2.0, kGold, kBlue);
    ebbinghaus(f, QPointF(3.2, 0), 0.55, 8, 0.28, 1.0, kGold, kBlue);
}

}  // namespace assets
