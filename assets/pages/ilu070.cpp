// Page 70: Munker's illusion: the same squares crossed by stripes of two other colours.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu070(Page& page)
{
    // Its bottom kept clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -70), 11, 4.4);
    const QColor target(0xD8, 0x5A, 0x2E), yellow(0xF4, 0xD0, 0x1E), blue(0x2A, 0x4F, 0xD8);
    // Each field: coloured stripes alternating with black ones; in the middle, the black stripes
    // give way to the bars of the test colour, each lying directly between two coloured stripes.
    const int rows = 41;  // stripes about 5 pixels high at the reader's size
    const double h = 4.4 / rows;
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? -5.5 : 0.3;  // 0.6 units apart, as the panels of page 69
        page.fillOnly(Qt::black);
        f.rect(QRectF(x0, -2.2, 5.2, 4.4));
        // The test bars reach a little under their neighbours, so that no black shows at their edges.
        page.fillOnly(target);
        for (int i = 11; i <= 29; i += 2)
            f.rect(QRectF(x0 + 1.3, -2.2 + i * h - 0.02, 2.6, h + 0.04));
        page.fillOnly(side == 0 ? yellow : blue);
        for (int i = 0; i < rows; i += 2)
            f.rect(QRectF(x0, -2.2 + i * h, 5.2, h));
    }
}

}  // namespace assets
