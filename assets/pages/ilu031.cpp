// Page 31: the café wall bent into rings.

#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

// The wall in log-polar form: kRings rings of kTiles black and white tiles each. Every ring is as
// high as its tiles are long at its middle, so each ring is the one inside it scaled up, and the
// tiles stay square from the centre to the rim. Each ring is turned kTurnPerRing tiles beyond the
// one inside it, always the same way.
namespace ilu031_page {
constexpr int kRings = 13;
constexpr int kTiles = 56;
constexpr double kTurnPerRing = 0.5;
constexpr double kWallRadius = 3.05;
// The mortar: a tenth of its ring's height, but never thinner than a line that still shows at the
// reader's size (about one pixel).
constexpr double kMortarShare = 0.1, kThinnestMortar = 0.022;
}  // namespace ilu031_page

void ilu031(Page& page)
{
    using namespace ilu031_page;
    Figure f = page.figure(Arrangement::TextLeft, 6.2, 6.2, 2300);
    const double da = 2 * M_PI / kTiles;
    // Each radius the one inside it times this ratio: a ring's height is then the arc of a tile.
    const double ratio = (1 + da / 2) / (1 - da / 2);
    const double inner = kWallRadius / std::pow(ratio, kRings);
    auto mortarAt = [&](double r) { return std::max(kThinnestMortar, kMortarShare * r * (ratio - 1)); };
    const QColor grey(0x88, 0x88, 0x88);
    // Mortar first, as one grey disc-ring under the tiles; the tiles then leave grey lines between
    // the courses, and round the inside and the outside of the wall.
    f.ring(QPointF(0, 0), inner, kWallRadius, grey);
    double a = inner;
    for (int k = 0; k < kRings; ++k) {
        const double b = a * ratio;
        // Half a mortar line inside and outside each ring, a whole one round the wall's edges.
        const double lo = a + mortarAt(a) / (k == 0 ? 1 : 2), hi = b - mortarAt(b) / (k + 1 == kRings ? 1 : 2);
        // Every ring is turned by the same step beyond the one inside it, always the same way, as
        // every course of a café wall shifted by half a tile in one direction: each mortar line
        // seems tilted the same way all round, and the rings read as one spiral.
        const double offset = k * kTurnPerRing * da;
        for (int j = 0; j < kTiles; ++j) {
            page.fillOnly(j % 2 ? Qt::white : Qt::black);
            QPolygonF p;
            for (int i = 0; i <= 4; ++i)
                p << QPointF(std::cos(offset + (j + i / 4.0) * da), std::sin(offset + (j + i / 4.0) * da)) * hi;
            for (int i = 4; i >= 0; --i)
                p << QPointF(std::cos(offset + (j + i / 4.0) * da), std::sin(offset + (j + i / 4.0) * da)) * lo;
            f.polygon(p);
        }
        a = b;
    }
}

}  // namespace assets
