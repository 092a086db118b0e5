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
    // The rays stop short of the centre, where sixty-four of them would merge into a black blot.
    rays(f, QPointF(0, 0), QRectF(-2.8, -2.8, 5.6, 5.6), 64, 0.025, QColor(0x30, 0x30, 0x30), 0.4);
    // The square in pure red, two and a half pixels wide at the reader's size: clearly apart from
    // the rays.
    f.outline(QRectF(-1.6, -1.6, 3.2, 3.2), 2.5 * kReaderPixel / f.unit(), QColor(0xFF, 0, 0));
}

}  // namespace assets
