// Page 63: the Hermann grid: grey spots at the crossings of white streets.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu063(Page& page)
{
    // Seven by seven black squares over the whole field, so 36 crossings inside the grid; each
    // street is 0.26 of a square wide.
    constexpr int kSquares = 7;
    constexpr double kSide = 5.8, kRatio = 0.26;
    constexpr double kSquare = kSide / (kSquares + (kSquares - 1) * kRatio), kStreet = kSquare * kRatio;
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    page.fillOnly(Qt::white);
    f.rect(QRectF(-kSide / 2, -kSide / 2, kSide, kSide));
    page.fillOnly(Qt::black);
    for (int r = 0; r < kSquares; ++r)
        for (int c = 0; c < kSquares; ++c)
            f.rect(QRectF(-kSide / 2 + c * (kSquare + kStreet), -kSide / 2 + r * (kSquare + kStreet),
                          kSquare, kSquare));
}

}  // namespace assets
