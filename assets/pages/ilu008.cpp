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
    page.fillOnly(kInk);
    for (int i = 0; i < 9; ++i) {
        const double t = -2 + i * 0.5 - 0.11;
        f.rect(QRectF(-5, t, 4, 0.22));        // horizontal stripes, left square
        f.rect(QRectF(1 + i * 0.5 - 0.11 + 0.11, -2.11, 0.22, 4.22));  // vertical stripes, right square
    }
}

}  // namespace assets
