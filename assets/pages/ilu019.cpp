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
    // A little lower than the space allows, so that the tips of the upper rays stand clear of the text.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 95, 0, 0), 10, 5.4);
    // The rays start a little out from the centre, where forty of them would merge into a blot.
    rays(f, QPointF(0, 0), QRectF(-5, -2.7, 10, 5.4), 40, 0.035, QColor(0x40, 0x40, 0x40), 0.2);
    f.bar(QPointF(-5, -0.9), QPointF(5, -0.9), kRedLine, kRed);
    f.bar(QPointF(-5, 0.9), QPointF(5, 0.9), kRedLine, kRed);
}

}  // namespace assets
