// Page 113: the colour afterimage: a flag in yellow, black and turquoise gives the French flag, blue,
// white and red.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu113(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 3.6);
    const QColor stripes[] = {QColor(0xF2, 0xD2, 0x00), QColor(0x10, 0x10, 0x10), QColor(0x00, 0xA8, 0xA8)};
    for (int i = 0; i < 3; ++i) {
        page.fillOnly(stripes[i]);
        f.rect(QRectF(-6 + i * 5.0 / 3, -1.6, 5.0 / 3 + 0.01, 3.2));
    }
    page.pen(QColor(0x80, 0x80, 0x80), 0);
    page.noBrush();
    f.rect(QRectF(1, -1.6, 5, 3.2));
    page.fillOnly(Qt::white);
    f.circle(QPointF(-3.5, 0), 0.09);
    page.fillOnly(Qt::black);
    f.circle(QPointF(3.5, 0), 0.09);
    motif::afterimageArrow(f);
}

}  // namespace assets
