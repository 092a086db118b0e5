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
    Figure f = page.figure(Arrangement::TextTop, 13, 5.4);
    const double slope = -0.5;
    for (int panel = 0; panel < 2; ++panel) {
        const double cx = panel == 0 ? -3.3 : 3.3;
        auto yAt = [&](double x) { return 0.2 + slope * (x - cx); };
        const double l = cx - 0.6, r = cx + 0.6;
        f.bar(QPointF(cx - 2.9, yAt(cx - 2.9)), QPointF(l, yAt(l)), 0.08, kInk);
        f.bar(QPointF(r, yAt(r)), QPointF(cx + 2.9, yAt(cx + 2.9)), 0.08, kInk);
        const bool acute = panel == 0;
        // Acute angles: the left edge below the line, the right edge above it; obtuse: the other way.
        f.bar(QPointF(l, yAt(l)), QPointF(l, acute ? 2.2 : -2.2), 0.08, kBlue);
        f.bar(QPointF(r, yAt(r)), QPointF(r, acute ? -2.2 : 2.2), 0.08, kBlue);
        page.textCentred(f.at(cx, 2.65), acute ? QStringLiteral("ángulos agudos") : QStringLiteral("ángulos obtusos"),
                         style::caption);
    }
}

}  // namespace assets
