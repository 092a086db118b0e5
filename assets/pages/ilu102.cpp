// Page 102: the Ames room: a distorted room that looks rectangular from one point.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu102(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6.4, 5, 2500);
    const QColor wall(0xE9, 0xE0, 0xCC), side(0xD6, 0xCA, 0xB0), ceiling(0xF2, 0xEE, 0xE2), edge(0x5A, 0x48, 0x30);
    const QColor tileLight(0xC9, 0xA8, 0x7A), tileDark(0x7A, 0x5C, 0x3C);
    // The room as the peephole shows it: a rectangular back wall, floor, ceiling and side walls
    // running to one vanishing point. Its left corner is really much farther away than its right one.
    const double L = -2.0, R = 2.0, top = -1.7, floorLine = 1.3;  // the back wall
    const double X = 3.2, Y = 2.5;                                  // the opening
    page.pen(edge, 0);
    page.brush(wall);
    f.rect(QRectF(QPointF(L, top), QPointF(R, floorLine)));
    page.brush(ceiling);
    f.polygon(QPolygonF({QPointF(-X, -Y), QPointF(X, -Y), QPointF(R, top), QPointF(L, top)}));
    page.brush(side);
    f.polygon(QPolygonF({QPointF(-X, -Y), QPointF(L, top), QPointF(L, floorLine), QPointF(-X, Y)}));
    f.polygon(QPolygonF({QPointF(X, -Y), QPointF(R, top), QPointF(R, floorLine), QPointF(X, Y)}));
    // A chequered floor: rows farther back are shallower.
    const int columns = 8;
    const double depths[] = {0, 0.17, 0.36, 0.58, 0.84, 1.0};
    auto floorAt = [&](double u, double d) {  // u: 0..1 across, d: 0 at the back wall, 1 at the front
        const double halfWidth = R + (X - R) * d;
        return QPointF(-halfWidth + 2 * halfWidth * u, floorLine + (Y - floorLine) * d);
    };
    page.noPen();
    for (int row = 0; row < 5; ++row)
        for (int c = 0; c < columns; ++c) {
            page.brush((row + c) % 2 ? tileDark : tileLight);
            const double u0 = double(c) / columns, u1 = double(c + 1) / columns;
            f.polygon(QPolygonF({floorAt(u0, depths[row]), floorAt(u1, depths[row]), floorAt(u1, depths[row + 1]),
                                 floorAt(u0, depths[row + 1])}));
        }
    // Two windows on the back wall.
    page.pen(edge, 0);
    page.brush(QColor(0xBF, 0xD8, 0xEE));
    f.rect(QRectF(-1.75, -1.2, 0.9, 0.9));
    f.rect(QRectF(0.85, -1.2, 0.9, 0.9));
    // Two people of the same height, both standing against the back wall: the one in the far left
    // corner looks tiny, the one in the near right corner fills the room up to the ceiling.
    auto person = [&](double x, double h, const QColor& c) {
        const QPointF feet(x, floorLine);
        page.fillOnly(c);
        f.circle(feet + QPointF(0, -h * 0.885), h * 0.105);
        f.polygon(QPolygonF({feet + QPointF(-h * 0.13, -h * 0.76), feet + QPointF(h * 0.13, -h * 0.76),
                             feet + QPointF(h * 0.11, -h * 0.36), feet + QPointF(-h * 0.11, -h * 0.36)}));
        f.bar(feet + QPointF(-h * 0.12, -h * 0.74), feet + QPointF(-h * 0.2, -h * 0.42), h * 0.055, c);
        f.bar(feet + QPointF(h * 0.12, -h * 0.74), feet + QPointF(h * 0.2, -h * 0.42), h * 0.055, c);
        f.rect(QRectF(feet.x() - h * 0.1, feet.y() - h * 0.37, h * 0.085, h * 0.37));
        f.rect(QRectF(feet.x() + h * 0.015, feet.y() - h * 0.37, h * 0.085, h * 0.37));
    };
    person(-1.3, 0.95, QColor(0xB0, 0x30, 0x30));
    person(1.1, (floorLine - top) / 0.99, QColor(0x30, 0x50, 0xA0));
}

}  // namespace assets
