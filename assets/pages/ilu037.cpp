// Page 37: the tilted frame: a vertical rod inside a tilted frame and inside an upright one.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu037(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 5.6);
    auto frame = [&](QPointF c, double degrees) {
        const double a = degrees * M_PI / 180;
        auto rot = [&](double x, double y) { return c + QPointF(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)); };
        f.outline(QPolygonF({rot(-1.8, -1.8), rot(1.8, -1.8), rot(1.8, 1.8), rot(-1.8, 1.8)}), 0.16, kInk);
        f.bar(c + QPointF(0, -1.1), c + QPointF(0, 1.1), 0.1, kRed);
    };
    frame(QPointF(-3, 0), 18);
    frame(QPointF(3, 0), 0);
}

}  // namespace assets
