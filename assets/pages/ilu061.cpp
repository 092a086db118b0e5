// Page 61: Chevreul's staircase: uniform grey bands that each look graded.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu061(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 3.6);
    // Eight even steps from 25 to 225: the lightest stays distinct from the white page.
    for (int i = 0; i < 8; ++i) {
        const int v = 25 + i * 200 / 7;
        page.fillOnly(QColor(v, v, v));
        f.rect(QRectF(-5.5 + i * 11.0 / 8, -1.8, 11.0 / 8 + 0.01, 3.6));
    }
}

}  // namespace assets
