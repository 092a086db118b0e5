// Page 38: grey bars with wedges: straight bars that the wedges seem to tilt.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {
namespace ilu038_page {

// In units of one gap's height: five grey bars two and a half gaps high; in every gap a row of black
// wedges, each filling the gap under the bar above at its left end and running out to a point on
// the bar below, so that its slanted edge crosses the gap at about 15.5 degrees. Every wedge of every
// gap leans the same way: the slants add up along each gap, and all the bars seem to tilt together.
constexpr int kBars = 5;
constexpr double kBar = 2.5, kGap = 1, kWedge = 3.6, kPitch = 3.9;
constexpr int kWedges = 8;
constexpr double kWidth = kWedges * kPitch;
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
    // Each row starts with a wedge flush with the bars' left end, so no white sliver opens there; the
    // row ends with the last wedge's point and one pitch's white, as between the wedges.
    const double first = left;
    for (int g = 0; g + 1 < kBars; ++g) {
        const double y0 = top + g * (kBar + kGap) + kBar, y1 = y0 + kGap;
        for (int k = 0; k < kWedges; ++k) {
            const double x = first + k * kPitch;
            f.polygon(QPolygonF({QPointF(x, y0), QPointF(x + kWedge, y0), QPointF(x, y1)}));
        }
    }
}

}  // namespace assets
