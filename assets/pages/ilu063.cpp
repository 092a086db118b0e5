// Page 63: the Hermann grid: grey spots at the crossings of white streets.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu063(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    page.fillOnly(Qt::white);
    f.rect(QRectF(-2.9, -2.9, 5.8, 5.8));
    page.fillOnly(Qt::black);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            f.rect(QRectF(-2.9 + c * 1.18, -2.9 + r * 1.18, 0.94, 0.94));
}

}  // namespace assets
