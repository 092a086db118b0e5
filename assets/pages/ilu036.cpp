// Page 36: tilted squares: a grid of black squares with small white squares in their corners.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu036(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12.4, 5);
    const double s = 0.8, gap = 0.22, dot = 0.17;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 12; ++c) {
            const double x = -6.1 + c * (s + gap), y = -2.45 + r * (s + gap);
            page.fillOnly(kInk);
            f.rect(QRectF(x, y, s, s));
            page.fillOnly(Qt::white);
            if (r % 2 == 0) {
                f.rect(QRectF(x + 0.04, y + 0.04, dot, dot));
                f.rect(QRectF(x + s - dot - 0.04, y + s - dot - 0.04, dot, dot));
            } else {
                f.rect(QRectF(x + s - dot - 0.04, y + 0.04, dot, dot));
                f.rect(QRectF(x + 0.04, y + s - dot - 0.04, dot, dot));
            }
        }
}

}  // namespace assets
