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
    // The square in a dark red, a pixel and two thirds wide at the reader's size: it stands apart
    // from the rays by its colour, yet stays as thin as a line, so the rays can bow its sides outwards.
    f.outline(QRectF(-1.6, -1.6, 3.2, 3.2), 1.65 * kReaderPixel / f.unit(), QColor(200, 0, 0));
}

}  // namespace assets
