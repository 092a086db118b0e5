// Page 112: the negative afterimage: stare at the dot of the figure, then at the dot of the white frame.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu112(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 3.8);
    page.fillOnly(Qt::black);
    // A black bird (or plane) on white: after staring, a light one appears on the white frame.
    f.polygon(QPolygonF({QPointF(-3.5, -0.2), QPointF(-5.4, -1.3), QPointF(-5.2, -0.6), QPointF(-3.9, 0.2),
                         QPointF(-4.2, 1.2), QPointF(-3.5, 0.6), QPointF(-2.8, 1.2), QPointF(-3.1, 0.2),
                         QPointF(-1.8, -0.6), QPointF(-1.6, -1.3)}));
    page.pen(QColor(0x80, 0x80, 0x80), 0);
    page.noBrush();
    f.rect(QRectF(-6, -1.9, 5, 3.8));
    f.rect(QRectF(1, -1.9, 5, 3.8));
    page.fillOnly(QColor(0xE0, 0x1A, 0x1A));
    f.circle(QPointF(-3.5, 0.05), 0.08);
    f.circle(QPointF(3.5, 0.05), 0.08);
}

}  // namespace assets
