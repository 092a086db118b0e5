// Page 12: Jastrow's illusion: two identical curved bands, one below the other, in one colour so
// that nothing but their place tells them apart.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu012(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 7.5, 5.8);
    auto band = [&](double topY) {
        const double inner = 5.5, outer = 8, span = 44 * M_PI / 180;
        const QPointF centre(0, topY + outer);
        QPolygonF p;
        for (int i = 0; i <= 40; ++i) {
            const double a = -M_PI / 2 - span / 2 + span * i / 40;
            p << centre + QPointF(std::cos(a), std::sin(a)) * outer;
        }
        for (int i = 40; i >= 0; --i) {
            const double a = -M_PI / 2 - span / 2 + span * i / 40;
            p << centre + QPointF(std::cos(a), std::sin(a)) * inner;
        }
        page.fillOnly(kGold);
        f.polygon(p);
    };
    band(-2.8);
    band(-0.1);
}

}  // namespace assets
