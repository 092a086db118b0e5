// Page 46: Rubin's vase: a white vase between two black faces in profile.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu046(Page& page)
{
    // Kept well clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextLeft, 2600).adjusted(0, 0, 0, -60), 5.4, 6);
    motif::rubinVase(f, QPointF(0, 0), 1);
}

}  // namespace assets
