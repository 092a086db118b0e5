// Page 38: grey bars with wedges: straight bars that the wedges seem to tilt.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {
namespace ilu038_page {

// In units of one gap's height: seven grey bars two gaps high; in every gap a row of fifteen black
// wedges. A wedge is a right triangle: one leg fills the gap at its left end, the other runs
// kWedge along one of the two bars, and its slanted edge crosses the gap at about 20 degrees. In
// one gap the wedges lie along the bar above, in the next along the bar below, and so on, so that
// the slants of a gap add up and neighbouring gaps lean opposite ways: the bars seem to draw
// together and apart by turns. The row runs from the bars' left end, where its first wedge
// starts, to their right end, where its last wedge ends.
constexpr int kBars = 7, kWedges = 15;
constexpr double kBar = 2, kGap = 1, kWedge = 2.75, kPitch = 3;
constexpr double kWidth = (kWedges - 1) * kPitch + kWedge;
constexpr double kHeight = kBars * kBar + (kBars - 1) * kGap;

}  // namespace ilu038_page

void ilu038(Page& page)
{
    using namespace ilu038_page;
    // Kept well clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -60), kWidth, kHeight);
    const double left = -kWidth / 2, top = -kHeight / 2;
    page.fillOnly(QColor(0x8E, 0x8E, 0x8E));
    for (int i = 0; i < kBars; ++i)
        f.rect(QRectF(left, top + i * (kBar + kGap), kWidth, kBar));
    page.fillOnly(Qt::black);
    for (int g = 0; g + 1 < kBars; ++g) {
        const double above = top + g * (kBar + kGap) + kBar, below = above + kGap;
        // The bar the wedges lie along, and the one their points touch.
        const double base = g % 2 == 0 ? above : below, point = g % 2 == 0 ? below : above;
        for (int k = 0; k < kWedges; ++k) {
            const double x = left + k * kPitch;
            f.polygon(QPolygonF({QPointF(x, base), QPointF(x + kWedge, base), QPointF(x, point)}));
        }
    }
}

}  // namespace assets
