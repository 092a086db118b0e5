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
    Figure f = page.figure(Arrangement::TextTop, 9, 3.2);
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    f.rect(QRectF(-4.5, -1.6, 9, 3.2));
    for (int disc = 0; disc < 3; ++disc)
        snakeDisc(f, QPointF(-3 + disc * 3, 0), 1.4, disc % 2 == 1);
}

}  // namespace assets
