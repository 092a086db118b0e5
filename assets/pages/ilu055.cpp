// Page 55: simultaneous colour contrast: the same grey on red and on green.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu055(Page& page)
{
    // Its bottom kept clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -70), 11, 4.4);
    page.fillOnly(QColor(0xD9, 0x2B, 0x2B));
    f.rect(QRectF(-5.3, -2.2, 5.2, 4.4));
    page.fillOnly(QColor(0x2E, 0xA0, 0x4A));
    f.rect(QRectF(0.1, -2.2, 5.2, 4.4));
    page.fillOnly(QColor(0x9A, 0x9A, 0x9A));
    f.rect(QRectF(-3.3, -0.6, 1.2, 1.2));
    f.rect(QRectF(2.1, -0.6, 1.2, 1.2));
}

}  // namespace assets
