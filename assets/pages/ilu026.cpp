// Page 26: the Poggendorff illusion: an oblique line behind a band, and two candidates on the right.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu026(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 5.8);
    const double slope = -0.45;
    auto yAt = [&](double x) { return 0.55 + slope * (x + 1); };
    f.bar(QPointF(-5.5, yAt(-5.5)), QPointF(-1, yAt(-1)), 0.09, kInk);
    f.bar(QPointF(1, yAt(1)), QPointF(5.5, yAt(5.5)), 0.09, kInk);               // true continuation
    // The illusion lifts the true continuation: the line that seems to continue the left one runs a
    // little lower, and that is where the decoy goes.
    const double decoy = 0.32;
    f.bar(QPointF(1, yAt(1) + decoy), QPointF(5.5, yAt(5.5) + decoy), 0.09, kInk);
    page.fillOnly(QColor(0xB0, 0xB0, 0xB0));
    f.rect(QRectF(-1, -2.9, 2, 5.8));
    // The labels stand beside the line ends, A above its line and B below its own, so that they are
    // large and well apart although the two lines are close.
    TextStyle label = style::caption;
    label.weight = 700;
    label.height = 190;
    const double capHeight = label.height * 0.72, clear = 0.35 * label.height;
    page.text(f.at(5.65, yAt(5.5)) + QPointF(0, -clear), QStringLiteral("A"), label);
    page.text(f.at(5.65, yAt(5.5) + decoy) + QPointF(0, clear + capHeight), QStringLiteral("B"), label);
}

}  // namespace assets
