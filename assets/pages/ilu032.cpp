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
    // Each panel is framed in its own mortar, outside its field of tiles, so that its white end tiles
    // stay apart from the page and every course ends on a whole or a half tile. The fields are of one
    // width; the three panels share one horizontal axis and stand an equal gap apart.
    constexpr double kField = 4, kGap = 0.35;
    const auto framed = [](double mortar) { return kField + 2 * mortar; };
    const double thickHeight = kThickCourses * kCourse + (kThickCourses + 1) * kThickMortar;
    const double first = -(2 * framed(kThinMortar) + framed(kThickMortar) + 2 * kGap) / 2;
    const double second = first + framed(kThinMortar) + kGap, third = second + framed(kThinMortar) + kGap;
    const auto panel = [](double left, double mortar, double height) {
        return QRectF(left, kAxis - height / 2, kField + 2 * mortar, height);
    };
    cafeWall(f, panel(first, kThinMortar, kThinHeight), kThinCourses, kTiles, kThinMortar, QColor(0x88, 0x88, 0x88),
             0.5, true);
    cafeWall(f, panel(second, kThinMortar, kThinHeight), kThinCourses, kTiles, kThinMortar, Qt::black, 0.5, true);
    // The thick mortar leaves the tiles as they are in the other panels: with wider lines between
    // them the panel has seven courses, and is a little taller.
    cafeWall(f, panel(third, kThickMortar, thickHeight), kThickCourses, kTiles, kThickMortar,
             QColor(0x88, 0x88, 0x88), 0.5, true);
    const auto middle = [&framed](double left, double mortar) { return left + framed(mortar) / 2; };
    page.textCentred(f.at(middle(first, kThinMortar), 2.1), QStringLiteral("mortero gris"), style::caption);
    page.textCentred(f.at(middle(second, kThinMortar), 2.1), QStringLiteral("mortero negro"), style::caption);
    page.textCentred(f.at(middle(third, kThickMortar), 2.1), QStringLiteral("mortero grueso"), style::caption);
}

}  // namespace assets
