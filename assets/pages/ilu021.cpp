// Page 21: Orbison's illusion: a true square on a background of rays.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu021(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 6, 5.6);
    rays(f, QPointF(0, 0), QRectF(-2.8, -2.8, 5.6, 5.6), 48, 0.03, QColor(0x40, 0x40, 0x40));
    page.strokeOnly(kRed, 0);
    f.outline(QRectF(-1.45, -1.45, 2.9, 2.9), 0.09, kRed);
}

}  // namespace assets
