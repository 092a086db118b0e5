// Page 82: Ninio's extinction: black dots on a grid of grey lines.

#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu082(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    const QColor grey(0x8C, 0x8C, 0x8C);
    // Every line runs half its width past the outermost ones, so that the frame's corners are square.
    constexpr double kEnd = 2.8 + 0.03;
    for (int i = 0; i <= 16; ++i) {
        const double p = -2.8 + i * 0.35;
        f.bar(QPointF(-kEnd, p), QPointF(kEnd, p), 0.06, grey);
        f.bar(QPointF(p, -kEnd), QPointF(p, kEnd), 0.06, grey);
    }
    // Diagonal lines make the grid denser, as in the original figure.
    for (int i = -16; i <= 16; ++i) {
        const double c = i * 0.35;
        const double x0 = std::max(-2.8, -2.8 + c), x1 = std::min(2.8, 2.8 + c);
        if (x1 > x0)
            f.bar(QPointF(x0, x0 - c), QPointF(x1, x1 - c), 0.06, grey);
    }
    // Dots only about one and a half times as wide as the lines: the size at which they vanish.
    page.fillOnly(Qt::black);
    const int dots[12][2] = {{2, 3}, {5, 11}, {8, 6}, {11, 14}, {13, 2}, {3, 8}, {7, 13}, {14, 9}, {10, 4}, {1, 15}, {15, 15}, {6, 1}};
    for (const auto& d : dots)
        f.circle(QPointF(-2.8 + d[0] * 0.35, -2.8 + d[1] * 0.35), 0.045);
}

}  // namespace assets
