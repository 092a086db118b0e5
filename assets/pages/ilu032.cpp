// Page 32: the part of the grey mortar: grey, black and thick mortar side by side.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

namespace ilu032_page {
// The tiles are the same in all three panels, ten to a course. The thin mortar is a tenth of a
// course; the two thin-mortar panels have nine courses and ten lines of it.
constexpr int kTiles = 10;
constexpr double kCourse = 0.36;
constexpr int kThinCourses = 9;
constexpr double kThinMortar = kCourse / 10;
constexpr double kThinHeight = kThinCourses * kCourse + (kThinCourses + 1) * kThinMortar;
constexpr int kThickCourses = 7;
constexpr double kThickMortar = 0.16;
constexpr double kAxis = -0.4;  // the height of the panels' middles
}  // namespace ilu032_page

void ilu032(Page& page)
{
    using namespace ilu032_page;
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 13.2, 4.6);
    // Tiles nearly square and large enough for the thin mortar to show at the reader's size, yet
    // enough of them along a course for its tilt to show.
    // Each panel is framed in its own mortar, so that its white end tiles stay apart from the page.
    // The three panels share one horizontal axis.
    const auto panel = [](double left, double height) { return QRectF(left, kAxis - height / 2, 4, height); };
    cafeWall(f, panel(-6.5, kThinHeight), kThinCourses, kTiles, kThinMortar, QColor(0x88, 0x88, 0x88), 0.5, true);
    cafeWall(f, panel(-2, kThinHeight), kThinCourses, kTiles, kThinMortar, Qt::black, 0.5, true);
    // The thick mortar leaves the tiles as they are in the other panels: with wider lines between
    // them the panel has seven courses, and is a little taller.
    cafeWall(f, panel(2.5, kThickCourses * kCourse + (kThickCourses + 1) * kThickMortar), kThickCourses, kTiles,
             kThickMortar, QColor(0x88, 0x88, 0x88), 0.5, true);
    page.textCentred(f.at(-4.5, 2.1), QStringLiteral("mortero gris"), style::caption);
    page.textCentred(f.at(0, 2.1), QStringLiteral("mortero negro"), style::caption);
    page.textCentred(f.at(4.5, 2.1), QStringLiteral("mortero grueso"), style::caption);
}

}  // namespace assets
