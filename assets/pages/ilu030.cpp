// Page 30: the café wall: the same shifted rows, with grey mortar between them.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu030(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 5.2);
    cafeWall(f, QRectF(-5.8, -2.5, 11.6, 5), 6, 12, 0.08, QColor(0x88, 0x88, 0x88), 0.5, true);
}

}  // namespace assets
