// Page 18: the Zöllner illusion: parallel lines at 45 degrees crossed by short hatches, horizontal
// on one line and vertical on the next, so every hatch meets its line at 45 degrees.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu018(Page& page)
{
    using namespace motif;
    constexpr int kLines = 6, kHatches = 12;
    constexpr double kDrop = 5.2;     // each line falls this much and runs as far to the right
    constexpr double kPitch = 1.6;    // from line to line, across
    constexpr double kHatch = 0.35;   // half a hatch
    Figure f = page.figure(Arrangement::TextTop, kDrop + (kLines - 1) * kPitch + 2 * kHatch, kDrop + 2 * kHatch);
    for (int i = 0; i < kLines; ++i) {
        const double x = (i - (kLines - 1) / 2.0) * kPitch;
        const QPointF a(x - kDrop / 2, -kDrop / 2), b(x + kDrop / 2, kDrop / 2);
        f.bar(a, b, 0.09, kInk);
        for (int k = 1; k <= kHatches; ++k) {
            const QPointF p = a + (b - a) * (k / (kHatches + 1.0));
            const QPointF half = (i % 2 == 0) ? QPointF(kHatch, 0) : QPointF(0, kHatch);
            f.bar(p - half, p + half, 0.07, kInk);
        }
    }
}

}  // namespace assets
