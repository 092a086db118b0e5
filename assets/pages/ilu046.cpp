// Page 46: Rubin's vase: a white vase between two black faces in profile.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu046(Page& page)
{
    // Top at the text's top; kept well clear of "continúa", with some 25 pixels of air at the
    // reader's size.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextLeft, 2600).adjusted(0, 0, 0, -210), 5.4, 6);
    motif::rubinVase(f, QPointF(0, 0), 1);
}

}  // namespace assets
