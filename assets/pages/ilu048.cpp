// Page 48: figure and ground in a mosaic of arrows of one shape.

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QPainterPath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu048(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 4.8);
    const double a = 1.5, h = 0.6, rowHeight = 1.2;
    // White ground, and all the black arrows as one shape: arrows that meet leave no seam.
    page.fillOnly(Qt::white);
    f.rect(QRectF(-6, -2.4, 12, 4.8));
    QPainterPath black;
    black.setFillRule(Qt::WindingFill);
    for (int r = 0; r < 4; ++r) {
        const double y = -2.4 + r * rowHeight;
        const double dir = r % 2 ? -1 : 1;
        for (int i = -1; i < 9; ++i) {
            const double x = -6 + i * a + (r % 2) * a / 2;
            // A chevron arrow: its point fits the notch of the next one.
            QPolygonF arrow({QPointF(0, 0), QPointF(a, 0), QPointF(a + h, rowHeight / 2), QPointF(a, rowHeight),
                             QPointF(0, rowHeight), QPointF(h, rowHeight / 2)});
            for (QPointF& p : arrow) {
                p.setX(dir > 0 ? x + p.x() : x + a + h - p.x());
                p.setX(std::clamp(p.x(), -6.0, 6.0));
                p.setY(y + p.y());
            }
            if ((i + r) % 2 == 0)
                black.addPolygon(f.map(arrow));
        }
    }
    page.fillOnly(Qt::black);
    page.evenOddShape(black.simplified().toSubpathPolygons());
    page.strokeOnly(Qt::black, 0);
    f.rect(QRectF(-6, -2.4, 12, 4.8));
}

}  // namespace assets
