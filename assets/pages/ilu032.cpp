// Page 32: the part of the grey mortar: grey, black and thick mortar side by side.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

namespace ilu032_page {
// The height of a course in the thin-mortar panels: ten courses and eleven lines of 0.06 in 3.6.
constexpr double kThinHeight = 3.6;
constexpr double kCourse = (kThinHeight - 11 * 0.06) / 10;
constexpr int kThickCourses = 8;
constexpr double kThickMortar = 0.16;
constexpr double kAxis = -0.4;  // the height of the panels' middles
}  // namespace ilu032_page

void ilu032(Page& page)
{
    using namespace ilu032_page;
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 13.2, 4.6);
    // Ten courses of twelve tiles each, nearly square: enough tiles along a course for its tilt to show.
    // Each panel is framed in its own mortar, so that its white end tiles stay apart from the page.
    // The three panels share one horizontal axis.
    const auto panel = [](double left, double height) { return QRectF(left, kAxis - height / 2, 4, height); };
    cafeWall(f, panel(-6.5, kThinHeight), 10, 12, 0.06, QColor(0x88, 0x88, 0x88), 0.5, true);
    cafeWall(f, panel(-2, kThinHeight), 10, 12, 0.06, Qt::black, 0.5, true);
    // The thick mortar leaves the tiles as they are in the other panels: with wider lines between
    // them the panel has eight courses, and is a little taller.
    cafeWall(f, panel(2.5, kThickCourses * kCourse + (kThickCourses + 1) * kThickMortar), kThickCourses, 12,
             kThickMortar, QColor(0x88, 0x88, 0x88), 0.5, true);
    page.textCentred(f.at(-4.5, 2.1), QStringLiteral("mortero gris"), style::caption);
    page.textCentred(f.at(0, 2.1), QStringLiteral("mortero negro"), style::caption);
    page.textCentred(f.at(4.5, 2.1), QStringLiteral("mortero grueso"), style::caption);
}

}  // namespace assets
