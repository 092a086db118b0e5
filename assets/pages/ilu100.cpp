// Page 100: rotating snakes: rings of black, blue, white and yellow that seem to turn.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu100(Page& page)
{
    using namespace motif;
    // The figure ends well above "continúa", so that the word does not read as its caption.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -110), 9, 3.2);
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    f.rect(QRectF(-4.5, -1.6, 9, 3.2));
    for (int disc = 0; disc < 3; ++disc)
        snakeDisc(f, QPointF(-3 + disc * 3, 0), 1.4, disc % 2 == 1);
}

}  // namespace assets
