// Page 77: vibrating colours: narrow stripes of a saturated red and a saturated green of the same
// brightness, with a target of rings of the same width in the middle.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu077(Page& page)
{
    // Red and green of the same relative luminance on a standard (sRGB) screen: 0.19 each.
    const QColor red(240, 20, 20), green(20, 140, 20);
    // 64 stripes across 11 units: each about 9 pixels wide at the reader's size.
    constexpr int kStripes = 64;
    constexpr double kWidth = 11.0, kHeight = 4.2, kStripe = kWidth / kStripes;
    Figure f = page.figure(Arrangement::TextTop, kWidth, kHeight);
    for (int i = 0; i < kStripes; ++i) {
        page.fillOnly(i % 2 ? red : green);
        // A hair wider than the stripe, so that no seam shows between neighbours.
        f.rect(QRectF(-kWidth / 2 + i * kStripe, -kHeight / 2, kStripe * 1.02, kHeight));
    }
    // The target: eleven rings as wide as the stripes, the outermost green, the centre a green disc,
    // parted from the stripes by a thin dark ring (about 1.5 pixels at the reader's size) so that its
    // green outer ring does not run into the green stripes it meets.
    constexpr int kRings = 11;
    constexpr double kParting = 0.03;
    page.fillOnly(QColor(40, 40, 40));
    f.circle(QPointF(0, 0), kRings * kStripe + kParting);
    for (int i = 0; i < kRings; ++i) {
        page.fillOnly(i % 2 ? red : green);
        f.circle(QPointF(0, 0), (kRings - i) * kStripe);
    }
}

}  // namespace assets
