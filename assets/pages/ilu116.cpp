// Page 116: the McCollough effect: red vertical and green horizontal stripes, then a black and white test.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu116(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 3.6);
    for (int i = 0; i < 9; ++i) {
        page.fillOnly(i % 2 ? QColor(0xE0, 0x20, 0x20) : Qt::black);
        f.rect(QRectF(-6 + i * 0.4, -1.6, 0.4, 3.2));
        page.fillOnly(i % 2 ? QColor(0x20, 0xB0, 0x30) : Qt::black);
        f.rect(QRectF(-1.8, -1.6 + i * 3.2 / 9, 3.6, 3.2 / 9));
    }
    for (int q = 0; q < 4; ++q) {
        const double x0 = 2.4 + (q % 2) * 1.8, y0 = -1.6 + (q / 2) * 1.6;
        for (int i = 0; i < 4; ++i) {
            page.fillOnly(Qt::black);
            if ((q == 0) || (q == 3))
                f.rect(QRectF(x0 + i * 0.45, y0, 0.225, 1.6));
            else
                f.rect(QRectF(x0, y0 + i * 0.4, 1.8, 0.2));
        }
    }
    page.strokeOnly(Qt::black, 0);
    f.rect(QRectF(2.4, -1.6, 3.6, 3.2));
}

}  // namespace assets
