// Page 31: the café wall bent into rings.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu031(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2300);
    constexpr int rings = 7, tiles = 28;
    const double r0 = 0.55, step = 0.33, mortar = 0.035;
    for (int k = 0; k < rings; ++k) {
        const double a = r0 + k * step + mortar, b = r0 + (k + 1) * step - mortar;
        // Every ring turned a quarter tile further than the one inside it, always the same way: the
        // tilts of all the rings add up and the rings read as a spiral.
        const double da = 2 * M_PI / tiles, offset = k * da * 0.25;
        f.ring(QPointF(0, 0), r0 + k * step - mortar, r0 + k * step + mortar, QColor(0x88, 0x88, 0x88));
        for (int j = 0; j < tiles; ++j) {
            page.fillOnly(j % 2 ? Qt::white : Qt::black);
            QPolygonF p;
            for (int i = 0; i <= 4; ++i)
                p << QPointF(std::cos(offset + (j + i / 4.0) * da), std::sin(offset + (j + i / 4.0) * da)) * b;
            for (int i = 4; i >= 0; --i)
                p << QPointF(std::cos(offset + (j + i / 4.0) * da), std::sin(offset + (j + i / 4.0) * da)) * a;
            f.polygon(p);
        }
    }
    f.ring(QPointF(0, 0), r0 + rings * step - mortar, r0 + rings * step + mortar, QColor(0x88, 0x88, 0x88));
}

}  // namespace assets
