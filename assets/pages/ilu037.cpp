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
    // The tilted frame, tilted by 18 degrees, as tall as the page allows: it fills the space right of
    // a narrow text column from the title down to the page's foot, its corners `margin` clear of both.
    // A smaller upright frame for comparison sits in the column under the text. Each frame has a
    // vertical rod through its middle 0.6 of its side long.
    constexpr double height = 5.6, margin = 0.28, tilt = 18, thickness = 0.16, column = 2300;
    page.heading();
    const double below = page.title() + 120;
    page.continua();
    const WrappedText text = page.body(QRectF(kLeft, below, column, 0));
    auto frame = [&](Figure& f, double degrees) {
        const double r = degrees * M_PI / 180;
        const double half = height / 2 / (std::cos(r) + std::sin(r)) - thickness / 2;
        auto rot = [&](double x, double y) { return QPointF(x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r)); };
        f.outline(QPolygonF({rot(-half, -half), rot(half, -half), rot(half, half), rot(-half, half)}), thickness, kInk);
        f.bar(QPointF(0, -0.6 * half), QPointF(0, 0.6 * half), 0.1, kRed);
    };
    Figure tilted = Figure::fitted(page, QRectF(QPointF(kLeft + column + 200, below), QPointF(kRight, kFigureBottom)),
                                   height + 2 * margin, height + 2 * margin);
    frame(tilted, tilt);
    Figure upright = Figure::fitted(page, QRectF(QPointF(kLeft, text.bottom + 150), QPointF(kLeft + column, kFigureBottom)),
                                    height + 2 * margin, height + 2 * margin);
    frame(upright, 0);
}

}  // namespace assets
