// Page 44: the Necker cube: a wire cube with every edge drawn.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu044(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    const QPointF d(1.3, -1.3);
    const QRectF front(-2.3, -1.1, 3.4, 3.4);
    const QPolygonF a(front);
    for (int i = 0; i < 4; ++i) {
        f.bar(a[i], a[i + 1], 0.09, kInk);
        f.bar(a[i] + d, a[i + 1] + d, 0.09, kInk);
        f.bar(a[i], a[i] + d, 0.09, kInk);
    }
}

}  // namespace assets
