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
    // Three groups with even gaps between them: the Müller-Lyer pair, the two flowers (1.7 units
    // apart, so they read as one pair) and Hering's fan. Each gap between groups is 2.7 units, 1.6
    // times the gap between the flowers.
    Figure f = page.figure(Arrangement::TextTop, 22.4, 5.6);
    mullerLyer(f, QPointF(-10.4, -1.1), 4, 0.9, 35, false, 0.09);
    mullerLyer(f, QPointF(-10.4, 1.3), 4, 0.9, 35, true, 0.09);
    // Page 11's two flowers at four fifths of their size: a clear gap between neighbouring circles,
    // and more than a large circle's width between the two flowers.
    ebbinghaus(f, QPointF(-0.84, 0), 0.44, 6, 0.704, 1.64, kGold, kBlue);
    ebbinghaus(f, QPointF(3.944, 0), 0.44, 8, 0.2, 0.76, kGold, kBlue);
    // Hering's fan: forty rays, stopped short of the centre so they do not merge into a blot there;
    // the close, steep rays near the middle are what bow the two red parallels apart. The rays are
    // dark lines of about a pixel at the reader's size; the red parallels, as thick and as red as on
    // page 19's full figure, read as clearly red and stand out from them. Its foot stays clear of
    // "continúa" below it.
    rays(f, QPointF(9.4, -0.25), QRectF(7.6, -2.8, 3.6, 5.1), 40, 0.035, QColor(0x30, 0x30, 0x30), 0.22);
    f.bar(QPointF(8.7, -2.8), QPointF(8.7, 2.3), kRedLine, kRed);
    f.bar(QPointF(10.1, -2.8), QPointF(10.1, 2.3), kRedLine, kRed);
}

}  // namespace assets
