// Page 8: Helmholtz's squares: equal squares of horizontal and vertical stripes.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu008(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 11, 4.6);
    // Nine stripes 0.22 wide at a pitch of 0.5: each square is 4.22 x 4.22 units, the same both ways.
    const int stripes = 9;
    const double pitch = 0.5, width = 0.22, side = (stripes - 1) * pitch + width;
    const double left = -0.89 - side, right = 0.89, top = -side / 2;
    page.fillOnly(kInk);
    for (int i = 0; i < stripes; ++i) {
        f.rect(QRectF(left, top + i * pitch, side, width));    // horizontal stripes, left square
        f.rect(QRectF(right + i * pitch, top, width, side));   // vertical stripes, right square
    }
}

}  // namespace assets
