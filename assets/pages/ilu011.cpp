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
    // The large flower spans 5.86 units; the figure leaves room round it so that it stays clear of
    // the text. Neighbouring circles keep a gap, as in Titchener's figure.
    Figure f = page.figure(Arrangement::TextTop, 12.4, 6.8);
    ebbinghaus(f, QPointF(-2.8, 0), 0.55, 6, 0.88, 2.05, kGold, kBlue);
    ebbinghaus(f, QPointF(3.4, 0), 0.55, 8, 0.25, 0.95, kGold, kBlue);
}

}  // namespace assets
