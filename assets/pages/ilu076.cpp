// Page 76: red and blue at different depths: red and blue shapes on black.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu076(Page& page)
{
    // Its bottom kept clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -70), 11, 3.4);
    page.fillOnly(Qt::black);
    f.rect(QRectF(-5.5, -1.7, 11, 3.4));
    // The rings keep about as much black beside them as above and below.
    for (int k = 0; k < 5; ++k) {
        const double x = -4 + k * 2;
        page.fillOnly(QColor(0x20, 0x30, 0xFF));
        f.circle(QPointF(x, 0), 0.8);
        page.fillOnly(QColor(0xFF, 0x10, 0x10));
        f.circle(QPointF(x, 0), 0.4);
    }
}

}  // namespace assets
