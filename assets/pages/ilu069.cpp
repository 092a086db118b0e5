// Page 69: Bezold's assimilation: the same red with black lines and with white lines.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu069(Page& page)
{
    // Its bottom kept clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -170), 11, 4.4);
    // Two panels 0.6 units apart (about 20 pixels at the reader's size), each in a thin mid-grey
    // frame, so that the white lines of the right one end at an edge and not in the white page.
    const QRectF panels[2] = {QRectF(-5.3, -2.2, 5.0, 4.4), QRectF(0.3, -2.2, 5.0, 4.4)};
    for (int side = 0; side < 2; ++side) {
        const QRectF& r = panels[side];
        page.fillOnly(QColor(0xD4, 0x2A, 0x2A));
        f.rect(r);
        page.fillOnly(side == 0 ? Qt::black : Qt::white);
        // 15 lines of 0.08 every 0.29, the band centred in the panel: as much red above as below.
        constexpr int kLines = 15;
        constexpr double kPitch = 0.29, kLine = 0.08;
        const double top = r.center().y() - ((kLines - 1) * kPitch + kLine) / 2;
        for (int i = 0; i < kLines; ++i)
            f.rect(QRectF(r.left(), top + i * kPitch, r.width(), kLine));
        f.outline(QPolygonF(r.adjusted(-0.02, -0.02, 0.02, 0.02)), 0.04, QColor(0x80, 0x80, 0x80));
    }
}

}  // namespace assets
