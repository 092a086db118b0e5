// Page 22: a square on concentric circles (Ehrenstein): thin rings closely spaced, the square's
// sides crossing them at every angle.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu022(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 6, 6);
    constexpr int kRings = 25;
    constexpr double kSpacing = 0.118, kRingWidth = 0.038, kHalfSide = 1.7;
    for (int i = 1; i <= kRings; ++i)
        f.ring(QPointF(0, 0), kSpacing * i - kRingWidth / 2, kSpacing * i + kRingWidth / 2, QColor(0x20, 0x20, 0x20));
    // The square in pure red, two and a half pixels wide at the reader's size, so that no side
    // merges with the black ring it runs along.
    f.outline(QRectF(-kHalfSide, -kHalfSide, 2 * kHalfSide, 2 * kHalfSide), 2.5 * kReaderPixel / f.unit(), QColor(0xFF, 0, 0));
}

}  // namespace assets
