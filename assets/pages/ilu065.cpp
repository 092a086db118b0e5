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
    // 36 thin spokes (about 2 pixels at the reader's size) that stop a little over a fifth of their
    // length short of the centre: the narrower the gap against the spokes, the brighter the disc.
    constexpr int kSpokes = 36;
    constexpr double kInner = 0.62, kOuter = 2.9, kSpoke = 0.04;
    for (int i = 0; i < kSpokes; ++i) {
        const double a = 2 * M_PI * i / kSpokes;
        const QPointF d(std::cos(a), std::sin(a));
        f.bar(d * kInner, d * kOuter, kSpoke, kInk);
    }
}

}  // namespace assets
