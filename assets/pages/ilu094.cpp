// Page 94: op art: a chequerboard with a round swelling in its middle, as if drawn over a ball.

#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {
namespace ilu094_parts {

constexpr int kBoardColumns = 16, kBoardRows = 14;  // squares across and down
// The board, in units: as many squares down as across would make it oblong, so its height follows
// from the rows, and every square of the flat board is square.
constexpr double kHalfW = 3, kHalfH = kHalfW * kBoardRows / kBoardColumns;
constexpr double kBall = 0.82;           // the swelling's radius, as a share of the board's half height
// The swelling maps the flat board onto a ball seen from the front, out to this angle (60 degrees):
// further out the squares near the rim would be squeezed into thin curved slivers.
const double kReach = 60 * M_PI / 180;
// Over the outer quarter of its radius the ball's mapping is blended into the flat board's, by a
// curve of the radius alone, so that lines cross the rim without a kink and distances from the
// centre keep growing all the way: the squares there are at their narrowest (about half as deep as
// those in the middle) a little inside the rim and widen again to it.
constexpr double kBlend = 0.75;
constexpr int kSteps = 8;  // points along each side of a square, so that its sides bend smoothly

// A point of the flat board (-1..1 both ways) moved by the swelling: within the circle of radius
// kBall, distances from the centre grow as on a sphere, eased into the flat board near its rim;
// outside, the board is left as it is.
QPointF swell(QPointF p)
{
    const QPointF s(p.x() * kHalfW / kHalfH, p.y());  // a round swelling on the oblong board
    const double r = std::hypot(s.x(), s.y());
    if (r >= kBall || r == 0)
        return p;
    const double t = r / kBall;
    const double ball = std::sin(kReach * t) / std::sin(kReach) / t;  // how much the ball enlarges
    const double w = std::clamp((t - kBlend) / (1 - kBlend), 0.0, 1.0);
    const double flat = w * w * (3 - 2 * w);  // 0 inside, 1 at the rim, with a level start and end
    return p * ((1 - flat) * ball + flat);
}

}  // namespace ilu094_parts

void ilu094(Page& page)
{
    using namespace ilu094_parts;
    Figure f = page.figure(Arrangement::TextLeft, 2 * kHalfW + 0.24, 2 * kHalfH + 0.24, 2500);  // frame and all
    // A grey surround, so that the border squares do not run into the white page.
    page.fillOnly(motif::kFrameGrey);
    f.rect(QRectF(-kHalfW - 0.12, -kHalfH - 0.12, 2 * kHalfW + 0.24, 2 * kHalfH + 0.24));
    const auto board = [](double u, double v) {
        const QPointF p = swell(QPointF(u, v));
        return QPointF(p.x() * kHalfW, p.y() * kHalfH);
    };
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            const double u0 = -1 + 2.0 * c / kBoardColumns, v0 = -1 + 2.0 * r / kBoardRows;
            const double du = 2.0 / kBoardColumns, dv = 2.0 / kBoardRows;
            QPolygonF cell;
            for (int i = 0; i < kSteps; ++i)
                cell << board(u0 + du * i / kSteps, v0);
            for (int i = 0; i < kSteps; ++i)
                cell << board(u0 + du, v0 + dv * i / kSteps);
            for (int i = 0; i < kSteps; ++i)
                cell << board(u0 + du - du * i / kSteps, v0 + dv);
            for (int i = 0; i < kSteps; ++i)
                cell << board(u0, v0 + dv - dv * i / kSteps);
            page.fillOnly((r + c) % 2 ? Qt::white : Qt::black);
            f.polygon(cell);
        }
}

}  // namespace assets
