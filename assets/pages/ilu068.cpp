// Page 68: the watercolour effect: an orange line inside a purple outline tints the whole shape.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu068(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2600);
    auto blob = [](double a, double grow) {
        const double r = 1.9 + 0.45 * std::sin(3 * a) + 0.25 * std::cos(5 * a + 1) + grow;
        return QPointF(std::cos(a) * r * 1.25, std::sin(a) * r);
    };
    QPolygonF outer, inner;
    for (int i = 0; i < 240; ++i) {
        const double a = 2 * M_PI * i / 240;
        outer << blob(a, 0.0);
        inner << blob(a, -0.07);
    }
    // The orange line runs a little under the purple one, so that nothing shows between them.
    motif::stroke(f, inner, 0.09, QColor(0xF5, 0x8A, 0x1F), true);
    motif::stroke(f, outer, 0.09, QColor(0x6A, 0x1B, 0x9A), true);
}

}  // namespace assets
