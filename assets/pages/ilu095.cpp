// Page 95: the eye compares: one grey, two grounds, and a Hermann grid.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu095(Page& page)
{
    // Three squares of 4.5 units in a row, the grey on black, the grey on white and Hermann's grid,
    // as large as the room under the text allows. The grid's corner stands over "continúa": the
    // row stops 200 units (some 20 pixels at the reader's size) above that word.
    constexpr double kPanel = 4.5, kGap = 0.25, kGridGap = 0.6;
    constexpr double kWidth = 3 * kPanel + kGap + kGridGap;
    QRectF area = page.standard(Arrangement::TextTop);
    area.setBottom(kContentBottom - 200);
    Figure f = Figure::fitted(page, area, kWidth, kPanel);
    const double black = -kWidth / 2, white = black + kPanel + kGap, grid = white + kPanel + kGridGap;
    page.fillOnly(Qt::black);
    f.rect(QRectF(black, -kPanel / 2, kPanel, kPanel));
    page.pen(QColor(0x90, 0x90, 0x90), 0);
    page.brush(Qt::white);
    f.rect(QRectF(white, -kPanel / 2, kPanel, kPanel));
    // The same grey in the middle of each panel, a third of its side.
    constexpr double kGrey = kPanel / 3;
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    for (const double panel : {black, white})
        f.rect(QRectF(panel + (kPanel - kGrey) / 2, -kGrey / 2, kGrey, kGrey));
    // Hermann's grid: 6 x 6 black squares, the white streets a quarter of a square wide, as tall as
    // the panels on the left and level with them.
    page.fillOnly(Qt::black);
    constexpr int kSquares = 6;
    constexpr double kStreet = 0.25;
    constexpr double kSide = kPanel / (kSquares + (kSquares - 1) * kStreet), kStep = kSide * (1 + kStreet);
    for (int r = 0; r < kSquares; ++r)
        for (int c = 0; c < kSquares; ++c)
            f.rect(QRectF(grid + c * kStep, -kPanel / 2 + r * kStep, kSide, kSide));
}

}  // namespace assets
