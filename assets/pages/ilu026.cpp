// Page 26: the Poggendorff illusion: an oblique line behind a band, and two candidates on the right.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

namespace {
// The line crosses the band steeply, 35 degrees from its edges: the sharper the angle between line
// and band, the larger the apparent shift.
constexpr double kFromVertical = 35 * M_PI / 180;
constexpr double kBand = 1.4;       // width of the band
constexpr double kReach = 2.0;      // how far each segment runs beyond the band, across
// The illusion lifts the true continuation: the line that seems to continue the left one runs
// lower (further right), and that is where the decoy goes.
constexpr double kDecoy = 0.30;     // how much lower, down the page
// B stops this much short of A, across, so that its upper end lies well below A's and each line's
// label can stand level with its own end.
constexpr double kShorter = 0.4;
}  // namespace

void ilu026(Page& page)
{
    using namespace motif;
    // The top of its space lowered by about 0.4 units (the figure 5 % smaller): the band and label A
    // start below the title line, not level with it; the foot stays where it was, clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextLeft, 2600).adjusted(0, 150, 0, 0), 6.4, 7.6);
    const double rise = 1 / std::tan(kFromVertical);  // units up for every unit across
    auto yAt = [&](double x) { return -rise * x; };  // through the middle of the band
    const double h = kBand / 2, end = h + kReach;
    f.bar(QPointF(-end, yAt(-end)), QPointF(-h, yAt(-h)), 0.09, kInk);
    const QPointF endA(end, yAt(end)), endB(end - kShorter, yAt(end - kShorter) + kDecoy);
    f.bar(QPointF(h, yAt(h)), endA, 0.09, kInk);  // A: the true continuation
    f.bar(QPointF(h, yAt(h) + kDecoy), endB, 0.09, kInk);  // B
    page.fillOnly(QColor(0xB0, 0xB0, 0xB0));
    f.rect(QRectF(-h, -3.8, kBand, 7.6));
    // Each label just to the right of its line's upper end, the top of the capital level with the
    // end: the line runs away from its label down to the left, and the other line lies further
    // left still. B ends well below A, so the two labels stand apart.
    TextStyle label = style::caption;
    label.weight = 700;
    label.height = 190;
    const QPointF offset(0.22 * label.height + 0.1 * f.unit(), 0.75 * label.height);
    page.text(f.at(endA) + offset, QStringLiteral("A"), label);
    page.text(f.at(endB) + offset, QStringLiteral("B"), label);
}

}  // namespace assets
