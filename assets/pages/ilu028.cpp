// Page 28: Poggendorff variants: only the acute angles, then only the obtuse ones.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu028(Page& page)
{
    using namespace motif;
    // The steep line of page 26, 35 degrees from the vertical, and its band 1.4 units wide: of
    // the band only the edges' stubs at the acute angles, or only those at the obtuse ones. Each
    // piece of the line runs 2 units beyond the band, as on page 26, long enough to judge its
    // direction. The two variants stand 8.5 units apart, so that the space between them (4.9 units)
    // is more than three times the band: the inner pieces of their lines do not pair up as a third
    // figure. Each caption stands under its variant, below the lower end of its line.
    Figure f = page.figure(Arrangement::TextTop, 14.2, 8.4);
    const double rise = 1 / std::tan(35 * M_PI / 180);  // units up for every unit across
    const double half = 0.7, reach = 2.0, stub = 1.5;
    for (int panel = 0; panel < 2; ++panel) {
        const double cx = panel == 0 ? -4.25 : 4.25;
        auto yAt = [&](double x) { return -0.3 - rise * (x - cx); };
        const double l = cx - half, r = cx + half;
        f.bar(QPointF(l - reach, yAt(l - reach)), QPointF(l, yAt(l)), 0.08, kInk);
        f.bar(QPointF(r, yAt(r)), QPointF(r + reach, yAt(r + reach)), 0.08, kInk);
        const bool acute = panel == 0;
        // Acute angles: the left edge below the line, the right edge above it; obtuse: the other way.
        f.bar(QPointF(l, yAt(l)), QPointF(l, yAt(l) + (acute ? stub : -stub)), 0.08, kBlue);
        f.bar(QPointF(r, yAt(r)), QPointF(r, yAt(r) + (acute ? -stub : stub)), 0.08, kBlue);
        page.textCentred(f.at(cx, 4.0), acute ? QStringLiteral("ángulos agudos") : QStringLiteral("ángulos obtusos"),
                         style::caption);
    }
}

}  // namespace assets
