// Page 34: the bulging chequerboard: small squares in the corners make a flat board look swollen.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu034(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 5.6, 5.6, 2300);
    constexpr int n = 11;
    const double cell = 5.4 / n, dot = cell * 0.22;
    const double origin = -cell * n / 2;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const bool dark = (r + c) % 2 == 0;
            page.fillOnly(dark ? Qt::black : Qt::white);
            const double x = origin + c * cell, y = origin + r * cell;
            f.rect(QRectF(x, y, cell, cell));
        }
    page.strokeOnly(Qt::black, 0);
    f.rect(QRectF(origin, origin, cell * n, cell * n));
    // At each inner crossing, two small squares on the diagonal that points away from the centre.
    for (int r = 1; r < n; ++r)
        for (int c = 1; c < n; ++c) {
            const double x = origin + c * cell, y = origin + r * cell;
            const int dx = c < n / 2.0 ? -1 : 1, dy = r < n / 2.0 ? -1 : 1;
            const bool sameSign = dx == dy;
            const bool topLeftDark = ((r - 1) + (c - 1)) % 2 == 0;
            // the two cells on the chosen diagonal have the same colour; the dots take the other one
            const bool diagonalDark = sameSign ? topLeftDark : !topLeftDark;
            page.fillOnly(diagonalDark ? Qt::white : Qt::black);
            if (sameSign) {
                f.rect(QRectF(x - dot - dot * 0.2, y - dot - dot * 0.2, dot, dot));
                f.rect(QRectF(x + dot * 0.2, y + dot * 0.2, dot, dot));
            } else {
                f.rect(QRectF(x + dot * 0.2, y - dot - dot * 0.2, dot, dot));
                f.rect(QRectF(x - dot - dot * 0.2, y + dot * 0.2, dot, dot));
            }
        }
}

}  // namespace assets
