// Page 86: Vasarely's nested squares: concentric squares, each a shade lighter than the one
// around it, in which a bright cross runs along the diagonals.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu086(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 5.6, 5.6, 2500);
    // 24 squares laid one on another, each smaller by the same step on every side and lighter by
    // the same step of grey: black outside, white in the middle. Every square is one flat grey.
    const double side = 5.6;
    const int squares = 24;
    for (int i = 0; i < squares; ++i) {
        const double s = side * (squares - i) / squares;
        const int v = int(std::lround(255.0 * i / (squares - 1)));
        page.fillOnly(QColor(v, v, v));
        f.rect(QRectF(-s / 2, -s / 2, s, s));
    }
}

}  // namespace assets
