// Page 75: coloured shadows: a shadow lit only by white light looks blue-green on a pink ground.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu075(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2500);
    page.fillOnly(QColor(0xF3, 0xB6, 0xB6));
    f.rect(QRectF(-3, -2.5, 6, 5));
    page.fillOnly(QColor(0xB8, 0xB8, 0xB8));
    f.polygon(QPolygonF({QPointF(-0.6, 1.2), QPointF(0.6, 1.2), QPointF(2.8, 0.2), QPointF(2.2, -0.3)}));
    page.fillOnly(QColor(0x3A, 0x2E, 0x2E));
    f.rect(QRectF(-0.6, -1.6, 1.2, 2.8));
    page.fillOnly(QColor(0x5A, 0x48, 0x48));
    f.ellipse(QPointF(0, -1.6), 0.6, 0.18);
}

}  // namespace assets
