// Page 19: the Hering illusion: two straight red lines on a fan of rays.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu019(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 10, 5.4);
    rays(f, QPointF(0, 0), QRectF(-5, -2.7, 10, 5.4), 40, 0.035, QColor(0x40, 0x40, 0x40));
    f.bar(QPointF(-5, -0.9), QPointF(5, -0.9), 0.1, kRed);
    f.bar(QPointF(-5, 0.9), QPointF(5, 0.9), 0.1, kRed);
}

}  // namespace assets
