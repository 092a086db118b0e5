// Page 13: the corridor: three equal balls at different depths of a corridor in perspective.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu013(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextLeft, 8, 6, 2300);
    const QRectF outer(-4, -3, 8, 6), back(-0.9, -0.9, 1.8, 1.3);
    page.fillOnly(QColor(0xEE, 0xEA, 0xE0));
    f.rect(outer);
    page.fillOnly(QColor(0xC9, 0xBF, 0xAE));  // floor
    f.polygon(QPolygonF({outer.bottomLeft(), outer.bottomRight(), back.bottomRight(), back.bottomLeft()}));
    page.fillOnly(QColor(0xDD, 0xD6, 0xC8));  // back wall
    f.rect(back);
    const QColor line(0x5A, 0x50, 0x44);
    f.bar(outer.topLeft(), back.topLeft(), 0.05, line);
    f.bar(outer.topRight(), back.topRight(), 0.05, line);
    f.bar(outer.bottomLeft(), back.bottomLeft(), 0.05, line);
    f.bar(outer.bottomRight(), back.bottomRight(), 0.05, line);
    for (double t : {0.35, 0.6, 0.78, 0.9}) {  // floor joints, closer together in the distance
        const double y = outer.bottom() + (back.bottom() - outer.bottom()) * t;
        const double half = 4 + (0.9 - 4) * t;
        f.bar(QPointF(-half, y), QPointF(half, y), 0.03, line);
    }
    page.fillOnly(kRed);
    f.circle(QPointF(-1.6, 1.9), 0.55);
    f.circle(QPointF(0.35, -0.05), 0.55);
}

}  // namespace assets
