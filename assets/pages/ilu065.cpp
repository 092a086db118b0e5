// Page 65: Ehrenstein's illusion: lines that stop short of the centre leave a bright disc.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu065(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * M_PI * i / 24;
        const QPointF d(std::cos(a), std::sin(a));
        f.bar(d * 0.75, d * 2.8, 0.06, kInk);
    }
}

}  // namespace assets
