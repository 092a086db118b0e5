// Page 9: Baldwin's illusion: equal lines between large and small squares.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu009(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 5);
    page.fillOnly(kBlue);
    f.rect(QRectF(-5.6, -2.4, 2, 2));
    f.rect(QRectF(3.6, -2.4, 2, 2));
    f.rect(QRectF(-3.9, 1.2, 0.5, 0.5));
    f.rect(QRectF(3.4, 1.2, 0.5, 0.5));
    f.bar(QPointF(-3.4, -1.4), QPointF(3.4, -1.4), 0.1, kInk);
    f.bar(QPointF(-3.4, 1.45), QPointF(3.4, 1.45), 0.1, kInk);
}

}  // namespace assets
