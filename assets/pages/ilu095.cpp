// Page 95: the eye compares: one grey, two grounds, and a Hermann grid.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu095(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 3.6);
    page.fillOnly(Qt::black);
    f.rect(QRectF(-6, -1.8, 3.6, 3.6));
    page.pen(QColor(0x90, 0x90, 0x90), 0);
    page.brush(Qt::white);
    f.rect(QRectF(-2.2, -1.8, 3.6, 3.6));
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    f.rect(QRectF(-4.6, -0.4, 0.8, 0.8));
    f.rect(QRectF(-0.8, -0.4, 0.8, 0.8));
    page.fillOnly(Qt::black);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            f.rect(QRectF(2.4 + c * 0.92, -1.8 + r * 0.92, 0.74, 0.74));
}

}  // namespace assets
