// Page 67: neon colour spreading: red pieces in a grid of black lines tint the white around them.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu067(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    // A fine grid of thin black lines; inside a circle that is drawn nowhere, the same lines are red.
    // Each line changes colour exactly where it crosses the circle.
    // Lines about 1.2 pixels wide and 15 apart at the reader's size: thin lines spread the colour most.
    const double half = 3, step = 0.3, width = 0.024, radius = 1.65;
    const QColor black(0x10, 0x10, 0x10), red(0xF0, 0x18, 0x28);
    for (int i = 0; i <= int(2 * half / step + 0.5); ++i) {
        const double p = -half + i * step;
        for (bool vertical : {true, false}) {
            auto at = [&](double q) { return vertical ? QPointF(p, q) : QPointF(q, p); };
            if (std::abs(p) >= radius) {
                f.bar(at(-half), at(half), width, black);
                continue;
            }
            const double h = std::sqrt(radius * radius - p * p);
            f.bar(at(-half), at(-h), width, black);
            f.bar(at(-h), at(h), width, red);
            f.bar(at(h), at(half), width, black);
        }
    }
}

}  // namespace assets
