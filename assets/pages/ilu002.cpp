// Page 2: the Müller-Lyer illusion: two equal shafts, one with arrowheads and one with open fins.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu002(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 11, 5);
    mullerLyer(f, QPointF(-3.2, -1.2), 6.4, 1.3, 36, false, 0.1);
    mullerLyer(f, QPointF(-3.2, 1.4), 6.4, 1.3, 36, true, 0.1);
}

}  // namespace assets
