// Page 1: the family opens with three classics side by side: Müller-Lyer, Ebbinghaus and Hering.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu001(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 19.5, 5.6);
    mullerLyer(f, QPointF(-8.2, -1.1), 4, 0.9, 35, false, 0.09);
    mullerLyer(f, QPointF(-8.2, 1.3), 4, 0.9, 35, true, 0.09);
    ebbinghaus(f, QPointF(-1.2, 0), 0.42, 6, 0.75, 1.45, kGold, kBlue);
    ebbinghaus(f, QPointF(2.2, 0), 0.42, 8, 0.2, 0.75, kGold, kBlue);
    rays(f, QPointF(6.6, 0), QRectF(4.4, -2.7, 4.4, 5.4), 28, 0.03, QColor(0x55, 0x55, 0x55));
    f.bar(QPointF(5.9, -2.7), QPointF(5.9, 2.7), 0.08, kRed);
    f.bar(QPointF(7.3, -2.7), QPointF(7.3, 2.7), 0.08, kRed);
}

}  // namespace assets
