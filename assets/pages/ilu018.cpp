// Page 18: the Zöllner illusion: parallel lines crossed by short hatches, horizontal and vertical in turn.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu018(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 5.6);
    for (int i = 0; i < 5; ++i) {
        const double x = -4.4 + i * 2.2;
        const QPointF a(x - 1.3, -2.6), b(x + 1.3, 2.6);
        f.bar(a, b, 0.09, kInk);
        for (int k = 1; k < 12; ++k) {
            const QPointF p = a + (b - a) * (k / 12.0);
            const QPointF half = (i % 2 == 0) ? QPointF(0.38, 0) : QPointF(0, 0.38);
            f.bar(p - half, p + half, 0.07, kInk);
        }
    }
}

}  // namespace assets
