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
    neckerCube(f, QRectF(-2.3, -1.1, 3.4, 3.4), QPointF(1.3, -1.3), 0.09);
}

}  // namespace assets
