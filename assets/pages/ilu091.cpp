// Page 91: chromatic induction from patterned rings (Monnier and Shevell): the same orange rings
// look pink between purple rings and yellowish orange between lime rings.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace {

// This page's picture box is 6340 twips high instead of 6240, so its drawing is stretched a little
// further down than the others: rings flattened by this much come out round.
constexpr double kRound = 6240.0 / 6340.0;

// A disc of `radius` round on the page; the rings are discs laid from the outside in, each over
// the one before, so that no seam of the page shows between them.
void disc(Figure& f, QPointF centre, double radius, const QColor& colour)
{
    const int steps = 180;
    QPolygonF p;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        p << centre + QPointF(std::cos(a) * radius, std::sin(a) * radius * kRound);
    }
    f.canvas().fillOnly(colour);
    f.polygon(p);
}

}  // namespace

void ilu091(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 6.2, 3.0);
    const QColor purple(0x9A, 0x3C, 0xE6), lime(0xB4, 0xE6, 0x00), orange(0xFF, 0x96, 0x3C);
    // Each disc: 26 rings of equal width, purple and lime in turn from the outside in. Between the
    // 7th and the 18th ring from the centre the rings of one colour give way to the test orange:
    // the lime ones in the left disc, the purple ones in the right disc.
    const int rings = 26;
    const double radius = 1.46, width = radius / rings;
    for (int side = 0; side < 2; ++side) {
        const QPointF centre(side == 0 ? -1.55 : 1.55, 0);
        for (int k = rings - 1; k >= 0; --k) {  // k = 0 is the innermost ring
            const bool isPurple = (rings - 1 - k) % 2 == 0;
            const bool test = k >= 6 && k <= 17 && isPurple == (side == 1);
            disc(f, centre, (k + 1) * width, test ? orange : isPurple ? purple : lime);
        }
    }
}

}  // namespace assets
