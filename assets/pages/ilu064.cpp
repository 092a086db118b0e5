// Page 64: the scintillating grid: white discs at the crossings of grey streets on black.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu064(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    page.fillOnly(Qt::black);
    f.rect(QRectF(-2.95, -2.95, 5.9, 5.9));
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    for (int i = 0; i < 6; ++i) {
        const double p = -2.5 + i;
        f.rect(QRectF(p - 0.09, -2.95, 0.18, 5.9));
        f.rect(QRectF(-2.95, p - 0.09, 5.9, 0.18));
    }
    page.fillOnly(Qt::white);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            f.circle(QPointF(-2.5 + i, -2.5 + j), 0.14);
}

}  // namespace assets
