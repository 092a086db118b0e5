// Page 59: White's illusion: equal grey bars on black stripes and on white stripes.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu059(Page& page)
{
    // Its bottom kept clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -70), 10, 4.8);
    const double h = 4.8 / 12;
    page.fillOnly(Qt::black);
    for (int i = 0; i < 12; i += 2)
        f.rect(QRectF(-5, -2.4 + i * h, 10, h));
    page.pen(Qt::black, 0);
    page.noBrush();
    f.rect(QRectF(-5, -2.4, 10, 4.8));
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    for (int i = 3; i <= 8; ++i) {
        const bool onBlack = i % 2 == 0;
        f.rect(QRectF(onBlack ? -3.6 : 1.6, -2.4 + i * h, 2, h));
    }
}

}  // namespace assets
