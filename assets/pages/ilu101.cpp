// Page 101: the Ouchi illusion: a disc of upright bricks on a ground of lying bricks.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu101(Page& page)
{
    // A narrower text column leaves the field most of the page's width, centred in its column.
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2100);
    // Bricks four times as long as wide, as in Ouchi's plate; the disc a little over half the height.
    motif::ouchi(f, QRectF(-3, -2.5, 6, 5), QPointF(0, 0), 1.45, 0.52, 0.13);
}

}  // namespace assets
