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
    // Two equal square frames, one tilted by 18 degrees, the other upright, each with a vertical rod
    // through its middle 0.6 of the side long. The tilted frame's corners span `height`; the figure
    // is fitted a little taller, so that they stay clear of the text above and of the page's foot.
    constexpr double height = 5.6, margin = 0.28, tilt = 18, thickness = 0.16;
    const double a = tilt * M_PI / 180;
    const double half = height / 2 / (std::cos(a) + std::sin(a)) - thickness / 2;
    Figure f = page.figure(Arrangement::TextTop, 12, height + 2 * margin);
    auto frame = [&](QPointF c, double degrees) {
        const double r = degrees * M_PI / 180;
        auto rot = [&](double x, double y) { return c + QPointF(x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r)); };
        f.outline(QPolygonF({rot(-half, -half), rot(half, -half), rot(half, half), rot(-half, half)}), thickness, kInk);
        f.bar(c + QPointF(0, -0.6 * half), c + QPointF(0, 0.6 * half), 0.1, kRed);
    };
    frame(QPointF(-3, 0), tilt);
    frame(QPointF(3, 0), 0);
}

}  // namespace assets
