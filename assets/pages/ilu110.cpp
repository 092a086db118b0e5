// Page 110: the motion aftereffect: after long watching a movement, still things seem to move back.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu110(Page& page)
{
    using namespace motif;
    // Two panels of the same stripes: on the left they move down (the arrow), on the right they
    // stand still and, after the movement, seem to rise.
    Figure f = page.figure(Arrangement::TextTop, 12, 4.4);
    constexpr int kStripes = 6;
    constexpr double kStripe = 0.25, kGap = (3.6 - kStripes * kStripe) / (kStripes + 1);
    for (int panel = 0; panel < 2; ++panel) {
        const double x0 = panel == 0 ? -6 : 1;
        page.fillOnly(QColor(0xF4, 0xF4, 0xF4));
        f.rect(QRectF(x0, -1.8, 5, 3.6));
        // Six stripes and seven gaps fill the panel exactly: a gap above the first and below the last.
        for (int i = 0; i < kStripes; ++i) {
            page.fillOnly(kInk);
            f.rect(QRectF(x0, -1.8 + kGap + i * (kStripe + kGap), 5, kStripe));
        }
        page.textCentred(f.at(x0 + 2.5, -1.98), panel == 0 ? QStringLiteral("rayas que bajan")
                                                           : QStringLiteral("después: rayas quietas"),
                         style::caption);
        page.fillOnly(kRed);
        f.rect(QRectF(x0 + 2.2, -0.3, 0.6, 0.6));
        const double dir = panel == 0 ? 1 : -1;
        f.bar(QPointF(x0 + 4.4, -0.8 * dir), QPointF(x0 + 4.4, 0.5 * dir), 0.1, kBlue);
        page.fillOnly(kBlue);
        f.polygon(QPolygonF({QPointF(x0 + 4.4, 0.95 * dir), QPointF(x0 + 4.15, 0.5 * dir), QPointF(x0 + 4.65, 0.5 * dir)}));
    }
    f.bar(QPointF(-0.8, 0), QPointF(0.6, 0), 0.08, kInk);
    page.fillOnly(kInk);
    f.polygon(QPolygonF({QPointF(0.9, 0), QPointF(0.55, -0.22), QPointF(0.55, 0.22)}));
}

}  // namespace assets
