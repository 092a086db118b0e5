// Page 70: Munker's illusion: the same squares crossed by stripes of two other colours.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu070(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 4.4);
    const QColor target(0xD8, 0x5A, 0x2E), yellow(0xF4, 0xD0, 0x1E), blue(0x2A, 0x4F, 0xD8);
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? -5.3 : 0.1;
        page.fillOnly(Qt::black);
        f.rect(QRectF(x0, -2.2, 5.2, 4.4));
        for (int i = 0; i < 11; ++i) {
            const double y = -2.2 + i * 0.4;
            page.fillOnly(target);
            f.rect(QRectF(x0 + 1.3, y + 0.02, 2.6, 0.18));
            page.fillOnly(side == 0 ? yellow : blue);
            f.rect(QRectF(x0 + 0.2, y + 0.2, 4.8, 0.18));
        }
    }
}

}  // namespace assets
