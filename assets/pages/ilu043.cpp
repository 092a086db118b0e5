// Page 43: the family opens with a Necker cube and a Rubin vase.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu043(Page& page)
{
    using namespace motif;
    // Kept well clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -60), 12, 4.6);
    const QPointF d(0.9, -0.9);
    const QPolygonF a(QRectF(-5.2, -1.4, 2.6, 2.6));
    for (int i = 0; i < 4; ++i) {
        f.bar(a[i], a[i + 1], 0.08, kInk);
        f.bar(a[i] + d, a[i + 1] + d, 0.08, kInk);
        f.bar(a[i], a[i] + d, 0.08, kInk);
    }
    page.fillOnly(Qt::black);
    f.rect(QRectF(1.4, -2.3, 4, 4.6));
    page.fillOnly(Qt::white);
    f.polygon(QPolygonF({QPointF(2.4, -2.3), QPointF(4.4, -2.3), QPointF(4.2, -1.6), QPointF(3.75, -0.9),
                         QPointF(3.9, -0.55), QPointF(3.65, 0.1), QPointF(3.8, 0.7), QPointF(4.1, 2.3),
                         QPointF(2.7, 2.3), QPointF(3.0, 0.7), QPointF(3.15, 0.1), QPointF(2.9, -0.55),
                         QPointF(3.05, -0.9), QPointF(2.6, -1.6)}));
}

}  // namespace assets
