// Page 69: Bezold's assimilation: the same red with black lines and with white lines.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu069(Page& page)
{
    // Its bottom kept clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -70), 11, 4.4);
    page.fillOnly(QColor(0xD4, 0x2A, 0x2A));
    f.rect(QRectF(-5.3, -2.2, 5.2, 4.4));
    f.rect(QRectF(0.1, -2.2, 5.2, 4.4));
    for (int i = 0; i < 15; ++i) {
        const double y = -2.2 + 0.15 + i * 0.29;
        page.fillOnly(Qt::black);
        f.rect(QRectF(-5.3, y, 5.2, 0.08));
        page.fillOnly(Qt::white);
        f.rect(QRectF(0.1, y, 5.2, 0.08));
    }
}

}  // namespace assets
