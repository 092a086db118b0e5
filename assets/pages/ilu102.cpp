// Page 102: the Ames room: a distorted room that looks rectangular from one point.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu102(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6.4, 5, 2500);
    const QColor wall(0xE9, 0xE0, 0xCC), floor(0xB9, 0x9A, 0x70), edge(0x5A, 0x48, 0x30);
    // Back wall: its left corner is much farther away than its right corner, but drawn as a rectangle.
    page.pen(edge, 0);
    page.brush(wall);
    f.rect(QRectF(-2.6, -2.2, 5.2, 3.6));
    page.brush(floor);
    f.polygon(QPolygonF({QPointF(-2.6, 1.4), QPointF(2.6, 1.4), QPointF(3.2, 2.5), QPointF(-3.2, 2.5)}));
    page.brush(QColor(0xBF, 0xD8, 0xEE));
    f.rect(QRectF(-1.9, -1.5, 1.2, 1.1));
    f.rect(QRectF(0.7, -1.5, 1.2, 1.1));
    // Two people of the same height: far in the left corner they look tiny, near in the right one huge.
    auto person = [&](QPointF feet, double h, const QColor& c) {
        page.fillOnly(c);
        f.circle(feet + QPointF(0, -h * 0.88), h * 0.11);
        f.rect(QRectF(feet.x() - h * 0.12, feet.y() - h * 0.76, h * 0.24, h * 0.42));
        f.rect(QRectF(feet.x() - h * 0.1, feet.y() - h * 0.34, h * 0.08, h * 0.34));
        f.rect(QRectF(feet.x() + h * 0.02, feet.y() - h * 0.34, h * 0.08, h * 0.34));
    };
    person(QPointF(-1.9, 1.7), 1.1, QColor(0xB0, 0x30, 0x30));
    person(QPointF(1.7, 2.3), 3.6, QColor(0x30, 0x50, 0xA0));
}

}  // namespace assets
