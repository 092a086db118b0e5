// Page 15: the moon illusion: the same moon on the horizon and high in the sky.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu015(Page& page)
{
    // A little larger than the scene, so that it stays well clear of "continúa".
    Figure f = page.figure(Arrangement::TextTop, 12.5, 5.3);
    page.fillOnly(QColor(0x14, 0x1E, 0x3C));
    f.rect(QRectF(-6, -2.5, 12, 5));
    const QColor moon(0xF6, 0xE7, 0xB0);
    page.fillOnly(moon);
    f.circle(QPointF(-3, 1.0), 0.55);
    f.circle(QPointF(3.5, -1.6), 0.55);
    page.fillOnly(QColor(0x07, 0x0B, 0x16));  // hills, trees and houses on the horizon
    f.polygon(QPolygonF({QPointF(-6, 2.5), QPointF(-6, 1.5), QPointF(-4.8, 1.2), QPointF(-4, 1.6), QPointF(-3.2, 1.45),
                         QPointF(-2, 1.75), QPointF(-0.5, 1.3), QPointF(1, 1.7), QPointF(2.5, 1.5), QPointF(4, 1.8),
                         QPointF(6, 1.4), QPointF(6, 2.5)}));
    for (double x : {-1.6, -1.2, 1.8}) {
        f.rect(QRectF(x, 1.1, 0.3, 0.6));
        f.polygon(QPolygonF({QPointF(x - 0.05, 1.1), QPointF(x + 0.15, 0.9), QPointF(x + 0.35, 1.1)}));
    }
    for (double x : {-5.2, 4.6, 5.0}) {
        f.rect(QRectF(x - 0.04, 0.95, 0.08, 0.6));
        f.circle(QPointF(x, 0.85), 0.2);
    }
}

}  // namespace assets
