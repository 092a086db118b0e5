// Page 21: Orbison's illusion: a true square on a background of rays.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu021(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 6, 5.6);
    // Ninety rays, each a dark line of about a pixel at the reader's size, so that every side of the
    // square crosses many of them, near its middle too. They stop short of the centre, where they
    // would merge into a black blot.
    rays(f, QPointF(0, 0), QRectF(-2.8, -2.8, 5.6, 5.6), 90, 0.035, QColor(0x30, 0x30, 0x30), 0.4);
    // The square in pure red, as on page 22, a little over two pixels wide at the reader's size: it
    // stands out from the dense rays at a glance, yet stays thin enough for the rays to bow its sides.
    f.outline(QRectF(-1.6, -1.6, 3.2, 3.2), 2.25 * kReaderPixel / f.unit(), QColor(0xFF, 0, 0));
}

}  // namespace assets
