// Page 43: the family opens with a Necker cube and a Rubin vase.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu043(Page& page)
{
    using namespace motif;
    // Kept well clear of "continúa", with air between it and the text above.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 60, 0, -60), 12, 4.6 * 1.05);
    // The cube of the Necker cube's page, smaller: as high as the vase (4.6 units, the depth
    // included) and centred on the same horizontal axis.
    constexpr double side = 3.42, depth = 1.18;
    neckerCube(f, QRectF(-3.45 - (side + depth) / 2, depth - 2.3, side, side), QPointF(depth, -depth), 0.09);
    // The vase of Rubin's page, smaller.
    rubinVase(f, QPointF(3.4, 0), 4.6 / 6);
}

}  // namespace assets
