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
    // Hermann's grid: 6 x 6 black squares, the white streets a fifth of a square wide, as tall as the
    // panels on the left and level with them.
    page.fillOnly(Qt::black);
    constexpr int kSquares = 6;
    constexpr double kSide = 3.6 / (kSquares + (kSquares - 1) * 0.2), kStep = kSide * 1.2;
    for (int r = 0; r < kSquares; ++r)
        for (int c = 0; c < kSquares; ++c)
            f.rect(QRectF(2.4 + c * kStep, -1.8 + r * kStep, kSide, kSide));
}

}  // namespace assets
