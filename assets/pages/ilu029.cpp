// Page 29: Münsterberg's illusion: shifted rows of black and white squares with black joints.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu029(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 5.2);
    cafeWall(f, QRectF(-5.8, -2.5, 11.6, 5), 6, 12, 0.06, Qt::black, 0.5, true);
}

}  // namespace assets
