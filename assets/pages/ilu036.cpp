// Page 36: tilted squares: a chequerboard with small squares of the other colour inside the
// corners of its tiles, which makes its straight rows seem to lean one way and the next.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {
namespace ilu036_page {

// In units of one tile: a board of kRows x kColumns black and white tiles; inside two opposite
// corners of every tile a small square of the other colour, kDot on a side, set in kInset from
// the tile's corner. At every crossing of a horizontal line the two tiles on one diagonal carry a
// small square; the diagonal alternates from one line to the next, so every line leans one way and
// its neighbours the other. A tile so gets its two small squares at its right-hand corners on one
// row and at its left-hand corners on the next.
constexpr int kRows = 8, kColumns = 17;
constexpr double kDot = 0.22, kInset = 0.05;
constexpr double kFit = 1.09;

}  // namespace ilu036_page

void ilu036(Page& page)
{
    using namespace ilu036_page;
    // The board is fitted with a margin of a twelfth all round, so that it stands clear of the text
    // above it and of "continúa" below.
    Figure f = page.figure(Arrangement::TextTop, kColumns * kFit, kRows * kFit);
    const double left = -kColumns / 2.0, top = -kRows / 2.0;
    page.fillOnly(Qt::white);
    f.rect(QRectF(left, top, kColumns, kRows));
    page.fillOnly(Qt::black);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if ((r + c) % 2 == 0)
                f.rect(QRectF(left + c, top + r, 1, 1));
    page.strokeOnly(Qt::black, 0);
    f.rect(QRectF(left, top, kColumns, kRows));
    const double near = kInset, far = 1 - kInset - kDot;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            page.fillOnly((r + c) % 2 == 0 ? Qt::white : Qt::black);
            const double x = left + c, y = top + r;
            const double dx = r % 2 == 0 ? far : near;
            f.rect(QRectF(x + dx, y + near, kDot, kDot));
            f.rect(QRectF(x + dx, y + far, kDot, kDot));
        }
}

}  // namespace assets
