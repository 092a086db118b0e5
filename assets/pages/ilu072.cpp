// Page 72: grey that belongs to a group: equal grey squares joined to black or to white.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu072(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 4.4);
    page.pen(QColor(0x90, 0x90, 0x90), 0);
    page.brush(Qt::white);
    f.rect(QRectF(-5.3, -2.2, 5.2, 4.4));
    page.fillOnly(Qt::black);
    f.rect(QRectF(0.1, -2.2, 5.2, 4.4));
    for (int side = 0; side < 2; ++side) {
        const QPointF c(side == 0 ? -2.7 : 2.7, 0);
        page.fillOnly(side == 0 ? Qt::black : Qt::white);
        for (int dx : {-1, 1})
            for (int dy : {-1, 1})
                f.rect(QRectF(c.x() + dx * 0.6 - 0.6, c.y() + dy * 0.6 - 0.6, 1.2, 1.2));
        page.fillOnly(QColor(0x80, 0x80, 0x80));
        f.rect(QRectF(c.x() - 0.6, c.y() - 0.6, 1.2, 1.2));
    }
}

}  // namespace assets
