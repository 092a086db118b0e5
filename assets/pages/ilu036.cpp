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
    const double s = 0.8, gap = 0.2, dot = 0.15;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 12; ++c) {
            const double x = -6.0 + c * (s + gap) + gap / 2, y = -2.5 + r * (s + gap) + gap / 2;
            page.fillOnly(kInk);
            f.rect(QRectF(x, y, s, s));
            page.fillOnly(Qt::white);
            // The small squares sit just inside two opposite corners: top left and bottom right on
            // one row, top right and bottom left on the next, so that neighbouring rows lean apart.
            const double in = 0.05;
            if (r % 2 == 0) {
                f.rect(QRectF(x + in, y + in, dot, dot));
                f.rect(QRectF(x + s - dot - in, y + s - dot - in, dot, dot));
            } else {
                f.rect(QRectF(x + s - dot - in, y + in, dot, dot));
                f.rect(QRectF(x + in, y + s - dot - in, dot, dot));
            }
        }
}

}  // namespace assets
