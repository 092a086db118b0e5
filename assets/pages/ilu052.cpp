// Page 52: the family opens with one grey on four grounds, from black to white.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu052(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 13, 3.4);
    const QColor grounds[] = {QColor(0, 0, 0), QColor(0x55, 0x55, 0x55), QColor(0xAA, 0xAA, 0xAA), QColor(0xFF, 0xFF, 0xFF)};
    for (int i = 0; i < 4; ++i) {
        const double x = -6.4 + i * 3.25;
        page.pen(QColor(0x90, 0x90, 0x90), 0);
        page.brush(grounds[i]);
        f.rect(QRectF(x, -1.55, 3.1, 3.1));
        page.fillOnly(QColor(0x80, 0x80, 0x80));
        f.rect(QRectF(x + 1.0, -0.55, 1.1, 1.1));
    }
}

}  // namespace assets
