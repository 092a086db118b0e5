// Page 22: a square on concentric circles.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu022(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 6, 5.6);
    for (int i = 1; i <= 13; ++i)
        f.ring(QPointF(0, 0), 0.21 * i - 0.025, 0.21 * i + 0.025, QColor(0x30, 0x30, 0x30));
    f.outline(QRectF(-1.5, -1.5, 3, 3), 0.09, kRed);
}

}  // namespace assets
