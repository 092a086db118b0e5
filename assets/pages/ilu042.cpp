// Page 42: why these figures deceive: a Poggendorff, a Ponzo and a café wall side by side.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu042(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 15, 4.4);
    // Poggendorff
    f.bar(QPointF(-7.2, 1.6), QPointF(-3.2, -1.6), 0.07, kInk);
    page.fillOnly(QColor(0xB0, 0xB0, 0xB0));
    f.rect(QRectF(-5.6, -2.1, 0.9, 4.2));
    // Ponzo
    f.bar(QPointF(-1.9, 2.1), QPointF(-0.2, -2.1), 0.08, kInk);
    f.bar(QPointF(1.9, 2.1), QPointF(0.2, -2.1), 0.08, kInk);
    f.bar(QPointF(-0.5, -0.9), QPointF(0.5, -0.9), 0.1, kRed);
    f.bar(QPointF(-0.5, 1.3), QPointF(0.5, 1.3), 0.1, kRed);
    // Café wall
    // Six courses of fourteen nearly square tiles, in the thin frame of its own mortar as on pages
    // 30 and 32: seven black tiles a course, enough for the tilt of each mortar line to show.
    cafeWall(f, QRectF(3.0, -1.2, 4.4, 2.4), 6, 14, 0.06, QColor(0x88, 0x88, 0x88), 0.5, true);
}

}  // namespace assets
