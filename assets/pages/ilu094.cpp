// Page 94: op art: a chequerboard whose squares swell and shrink.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu094(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2500);
    auto warp = [](double t) { return t + 0.18 * std::sin(t * M_PI); };  // t in -1..1
    // A grey surround, so that the border squares do not run into the white page.
    page.fillOnly(QColor(0x9A, 0x9A, 0x9A));
    f.rect(QRectF(-3.12, -2.62, 6.24, 5.24));
    constexpr int n = 16;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const double x0 = warp(-1 + 2.0 * c / n), x1 = warp(-1 + 2.0 * (c + 1) / n);
            const double y0 = warp(-1 + 2.0 * r / n), y1 = warp(-1 + 2.0 * (r + 1) / n);
            page.fillOnly((r + c) % 2 ? Qt::white : Qt::black);
            f.rect(QRectF(x0 * 3, y0 * 2.5, (x1 - x0) * 3, (y1 - y0) * 2.5));
        }
}

}  // namespace assets
