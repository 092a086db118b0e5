// Page 25: the twisted cord: straight horizontal cords made of light and dark strands slanted at
// a small angle to them, neighbouring cords slanted the other way.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu025(Page& page)
{
    // As large as its space allows, then 5 % smaller with its top edge kept: the lower right corner
    // ends well above "continúa".
    Figure f = page.figure(Arrangement::TextTop, 12.6, 4.85).scaled(0.95, QPointF(0, -2.3));
    constexpr int kCords = 11;
    constexpr double kWidth = 0.26;    // thickness of a cord
    constexpr double kStrand = 0.26;   // length of one strand along the cord
    constexpr double kPitch = 0.39;    // from cord to cord: half a cord of grey between neighbours
    constexpr double kLength = 11.2;
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    f.rect(QRectF(-6, -2.3, 12, 4.6));
    for (int c = 0; c < kCords; ++c) {
        const double y = (c - (kCords - 1) / 2.0) * kPitch;
        // The strands' slant: their lower end lies two cord thicknesses to one side, so their edges
        // meet the cord at 27 degrees; Fraser found the cord tilts most when its strands lie at a
        // small angle to it.
        const double slant = c % 2 == 0 ? 2 * kWidth : -2 * kWidth;
        const int strands = int(kLength / kStrand);
        const double x0 = -strands * kStrand / 2;
        for (int i = 0; i < strands; ++i) {
            const double x = x0 + i * kStrand - slant / 2;
            page.fillOnly(i % 2 ? Qt::white : Qt::black);
            f.polygon(QPolygonF({QPointF(x, y - kWidth / 2), QPointF(x + kStrand, y - kWidth / 2),
                                 QPointF(x + kStrand + slant, y + kWidth / 2), QPointF(x + slant, y + kWidth / 2)}));
        }
    }
}

}  // namespace assets
