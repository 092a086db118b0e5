// Page 51: the impossible trident: three round prongs on the left, two square bars on the right.

#include <cmath>
#include <utility>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu051(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextLeft, 8, 4.2, 2500);
    const double left = -3.6, middle = 0.2, right = 3.6, t = 0.07;
    // Left: three round prongs, each a cylinder seen end on.
    const double centres[] = {-1.2, 0.0, 1.2};
    for (double c : centres) {
        f.ring(QPointF(left, c), 0.38, 0.42 + t / 2, kInk);
        f.bar(QPointF(left, c - 0.42), QPointF(middle, c - 0.42), t, kInk);
        f.bar(QPointF(left, c + 0.42), QPointF(middle, c + 0.42), t, kInk);
    }
    // Right: the outer lines and the middle prong's lines run on as the edges of two square bars;
    // the other two lines stop half way, which no solid object allows.
    for (double y : {-1.62, -0.42, 0.42, 1.62})
        f.bar(QPointF(middle, y), QPointF(right, y), t, kInk);
    for (const auto& [y0, y1] : {std::pair{-1.62, -0.42}, std::pair{0.42, 1.62}}) {
        f.bar(QPointF(right, y0), QPointF(right, y1), t, kInk);
        f.bar(QPointF(right, y0), QPointF(right + 0.35, y0 - 0.3), t, kInk);
        f.bar(QPointF(right + 0.35, y0 - 0.3), QPointF(right + 0.35, y1 - 0.3), t, kInk);
        f.bar(QPointF(right + 0.35, y1 - 0.3), QPointF(right, y1), t, kInk);
    }
}

}  // namespace assets
