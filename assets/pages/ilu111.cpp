// Page 111: the afterimage: a red square to stare at and a plain white field to look at next.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu111(Page& page)
{
    using namespace motif;
    // The figure ends well above "continúa", so that the word does not read as its caption.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -110), 12, 3.6);
    page.pen(QColor(0xA0, 0xA0, 0xA0), 0);
    page.brush(Qt::white);
    f.rect(QRectF(-6, -1.8, 5, 3.6));
    f.rect(QRectF(1, -1.8, 5, 3.6));
    page.fillOnly(QColor(0xE0, 0x1A, 0x1A));
    f.rect(QRectF(-4.6, -1.1, 2.2, 2.2));
    page.fillOnly(kInk);
    f.circle(QPointF(-3.5, 0), 0.07);
    f.circle(QPointF(3.5, 0), 0.07);
    afterimageArrow(f);
}

}  // namespace assets
