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
    // The cube of the Necker cube's page, smaller.
    neckerCube(f, QRectF(-5.2, -1.4, 2.6, 2.6), QPointF(0.9, -0.9), 0.08);
    // The vase of Rubin's page, smaller.
    rubinVase(f, QPointF(3.4, 0), 4.6 / 6);
}

}  // namespace assets
