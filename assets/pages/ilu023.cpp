// Page 23: Bourdon's illusion: two long triangles tip to tip, on opposite sides of one straight
// line that carries the upper edge of the left triangle and the lower edge of the right one.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu023(Page& page)
{
    using namespace motif;
    constexpr double kHalf = 6;       // length of each triangle along the line
    constexpr double kSlope = 12;     // the line falls this many degrees to the right
    constexpr double kWedge = 16;     // the angle at each tip
    auto along = [](double degrees, double length) {
        const double a = degrees * M_PI / 180;
        return QPointF(std::cos(a), std::sin(a)) * length;  // y down: positive angles fall to the right
    };
    const double height = 2 * kHalf * std::tan(kSlope * M_PI / 180);  // from end to end of the line
    Figure f = page.figure(Arrangement::TextTop, 2 * kHalf + 1.6, height + 0.8);
    const QPointF tip(0, 0);
    const double reach = kHalf / std::cos(kSlope * M_PI / 180);
    page.fillOnly(kInk);
    // Left: below the line. Right: above it, the same shape turned half round about the tip.
    f.polygon(QPolygonF({tip, tip - along(kSlope, reach), tip - along(kSlope - kWedge, reach)}));
    f.polygon(QPolygonF({tip, tip + along(kSlope, reach), tip + along(kSlope - kWedge, reach)}));
}

}  // namespace assets
