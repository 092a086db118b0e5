// Page 42: why these figures deceive: a Poggendorff, a Ponzo and a café wall side by side.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu042(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 15, 4.4);
    // Three figures 4.2 units tall, with about the same gap between one and the next.
    // Poggendorff: the oblique crosses the strip 35 degrees from its edges, as on page 26; the
    // sharper that angle, the larger the apparent shift. It runs from the strip's top to its foot.
    {
        const double middle = -5.9, strip = 0.9, tall = 4.2;
        const double across = tall * std::tan(35 * M_PI / 180) / 2;  // half its run across
        f.bar(QPointF(middle - across, 2.0), QPointF(middle + across, -2.0), 0.07, kInk);
        page.fillOnly(QColor(0xB0, 0xB0, 0xB0));
        f.rect(QRectF(middle - strip / 2, -tall / 2, strip, tall));
    }
    // Ponzo
    const double ponzo = -0.7;
    f.bar(QPointF(ponzo - 1.9, 2.1), QPointF(ponzo - 0.2, -2.1), 0.08, kInk);
    f.bar(QPointF(ponzo + 1.9, 2.1), QPointF(ponzo + 0.2, -2.1), 0.08, kInk);
    f.bar(QPointF(ponzo - 0.5, -0.9), QPointF(ponzo + 0.5, -0.9), 0.1, kRed);
    f.bar(QPointF(ponzo - 0.5, 1.3), QPointF(ponzo + 0.5, 1.3), 0.1, kRed);
    // Café wall: eight courses of ten nearly square tiles, in the thin frame of its own grey mortar,
    // a tenth of a course thick as on page 30, so that the wedges along each mortar line show.
    cafeWall(f, QRectF(3.0, -2.1, 4.4, 4.2), 8, 10, 0.047, QColor(0x88, 0x88, 0x88), 0.5, true);
}

}  // namespace assets
