// Page 96: the family opens with a disc that seems to slide and a corridor that seems deep.

#include <algorithm>
#include <cmath>
#include <utility>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu096(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 4);
    // A small Ouchi figure on the left: its disc seems to slide when the eyes move. Its rows (a
    // brick's height, a quarter of its length) are sized to fill its frame exactly, so that it
    // shares its top and bottom with the corridor.
    constexpr int kRows = 26;
    const double row = (4 - 2 * kFrameWidth / f.unit()) / kRows - 1e-9;  // a hair short: no row lost to rounding
    ouchi(f, QRectF(-6, -2, 5.2, 4), QPointF(-3.4, 0), 1.3, 4 * row, row);
    // A corridor in perspective on the right: its back wall is the front frame shrunk to a fifth
    // about the frame's centre, so that all four edges run to one vanishing point there.
    const QRectF outer(1, -2, 5, 4);
    constexpr double kDepth = 0.2;
    const QRectF back(outer.center() - QPointF(outer.width(), outer.height()) * kDepth / 2, outer.size() * kDepth);
    page.fillOnly(QColor(0xEE, 0xEA, 0xE0));
    f.rect(outer);
    page.fillOnly(QColor(0xC9, 0xBF, 0xAE));
    f.polygon(QPolygonF({outer.bottomLeft(), outer.bottomRight(), back.bottomRight(), back.bottomLeft()}));
    for (const auto& [a, b] : {std::pair{outer.topLeft(), back.topLeft()}, std::pair{outer.topRight(), back.topRight()},
                               std::pair{outer.bottomLeft(), back.bottomLeft()}, std::pair{outer.bottomRight(), back.bottomRight()}})
        f.bar(a, b, 0.04, QColor(0x5A, 0x50, 0x44));
    page.strokeOnly(QColor(0x5A, 0x50, 0x44), 0);
    f.rect(back);
}

}  // namespace assets
