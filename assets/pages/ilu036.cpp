// Page 36: tilted squares: a grid of black squares with small white squares in their corners.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu036(Page& page)
{
    using namespace motif;
    constexpr int rows = 6, columns = 13;
    // Black squares one unit wide with narrow white gaps; the small white squares, a fifth of the
    // side, sit flush in two opposite corners, so each black square looks cut at those corners.
    const double s = 1.0, gap = 0.12, dot = 0.22, pitch = s + gap;
    Figure f = page.figure(Arrangement::TextTop, columns * pitch, rows * pitch);
    const double left = -columns * pitch / 2 + gap / 2, top = -rows * pitch / 2 + gap / 2;
    // Each black square is drawn as one polygon with its two corners cut out, so no white is
    // painted over black and no grey seam shows round the notches.
    page.fillOnly(kInk);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const double x = left + c * pitch, y = top + r * pitch, e = s - dot;
            // Top left and bottom right on one row, top right and bottom left on the next, so
            // that neighbouring rows seem to lean apart.
            const QPolygonF square = r % 2 == 0
                ? QPolygonF({{x + dot, y}, {x + s, y}, {x + s, y + e}, {x + e, y + e}, {x + e, y + s}, {x, y + s},
                             {x, y + dot}, {x + dot, y + dot}})
                : QPolygonF({{x, y}, {x + e, y}, {x + e, y + dot}, {x + s, y + dot}, {x + s, y + s}, {x + dot, y + s},
                             {x + dot, y + e}, {x, y + e}});
            f.polygon(square);
        }
}

}  // namespace assets
