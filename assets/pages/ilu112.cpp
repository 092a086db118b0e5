// Page 112: the negative afterimage: stare at the dot of the figure, then at the dot of the white frame.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu112(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 3.8);
    page.pen(QColor(0x80, 0x80, 0x80), 0);
    page.noBrush();
    f.rect(QRectF(-6, -1.9, 5, 3.8));
    f.rect(QRectF(1, -1.9, 5, 3.8));
    // A black key lying across the left frame, its bow on the left and its bit hanging from the tip
    // on the right: after staring at it, a light key appears in the white frame. Its pieces overlap,
    // so they fill as one silhouette.
    f.ring(QPointF(-4.75, 0), 0.3, 0.78, Qt::black);
    page.fillOnly(Qt::black);
    f.rect(QRectF(QPointF(-4.2, -0.17), QPointF(-1.6, 0.17)));    // shank
    f.rect(QRectF(QPointF(-3.9, -0.32), QPointF(-3.72, 0.32)));   // collar
    f.rect(QRectF(QPointF(-2.45, -0.05), QPointF(-2.1, 0.85)));   // bit: the long tooth
    f.rect(QRectF(QPointF(-2.15, -0.05), QPointF(-1.6, 0.55)));   // and the short one
    page.fillOnly(QColor(0xE0, 0x1A, 0x1A));
    f.circle(QPointF(-3.5, 0), 0.08);
    f.circle(QPointF(3.5, 0), 0.08);
    afterimageArrow(f);
}

}  // namespace assets
