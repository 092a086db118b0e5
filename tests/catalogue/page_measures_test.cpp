// What the illusions of the page drawings rest on, measured in the rendered page: two patches
// that must look different are painted in exactly the same colour; targets placed where the eye needs them.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "rendered_page.h"
#include "assets/drawings.h"
#include "metafile/wmf.h"

namespace {

// The page as the export draws it: 1920 x 1349 pixels, the reader's aspect.
const QImage& rendered(int page)
{
    static std::map<int, QImage> cache;
    auto it = cache.find(page);
    if (it != cache.end())
        return it->second;
    return cache.emplace(page, rendered::page(page, QSize(1920, 1349), false)).first->second;
}

// The colour of a patch of 7 x 7 pixels around a point given in logical page units; invalid when
// the patch is not of one colour.
std::optional<QRgb> patch(int page, QPointF logical)
{
    const QImage& image = rendered(page);
    const QPoint centre(int(logical.x() * image.width() / 5768), int(logical.y() * image.height() / 4328));
    const QRgb first = image.pixel(centre);
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (image.pixel(centre + QPoint(dx, dy)) != first)
                return std::nullopt;
    return first;
}

QString hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

TEST(PageMeasures, PatchesThatLookDifferentAreAlike)
{
    const struct {
        int page;
        const char* what;
        QPointF a, b;  // logical page units
    } cases[] = {
        {59, "a grey bar on a black stripe and one on a white stripe", {1917, 2775}, {3851, 2857}},
        {70, "an orange bar among yellow stripes and one among blue stripes", {1652, 2345}, {4116, 2345}},
        {71, "square A in the open and square B in the shadow", {4389, 3128}, {3380, 2663}},
        {72, "the grey check in a black check's place and the one in a white check's", {1361, 2841}, {4403, 2841}},
    };
    for (const auto& c : cases) {
        const auto a = patch(c.page, c.a), b = patch(c.page, c.b);
        ASSERT_TRUE(a && b) << "page " << c.page << ", " << c.what << ": a patch is not of one colour";
        const std::string detail = "page " + std::to_string(c.page) + ", " + c.what + ": " + hex(*a).toStdString() +
                                   " against " + hex(*b).toStdString();
        EXPECT_EQ(*a, *b) << detail;
    }
}

// Page 62: the Cornsweet rectangle lies on a surround of its own grey (128), which it meets at both
// ends, and its two halves mirror each other about the border, lighter on the left exactly as much
// as darker on the right; only the steep ramps next to the border, over a quarter of each of the
// rectangle's halves, differ from 128.
TEST(PageMeasures, CornsweetHalvesMirrorEachOther)
{
    const QImage& image = rendered(62);
    const auto grey = [](QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) < 250; };
    // The widest run of grey pixels in a row, or an empty run where none spans half the page.
    const auto widest = [&](int y) {
        for (int x = 0; x < image.width(); ++x) {
            int end = x;
            while (end < image.width() && grey(image.pixel(end, y)))
                ++end;
            if (end - x > image.width() / 2)
                return std::pair(x, end - 1);
            x = end;
        }
        return std::pair(0, -1);
    };
    // The grey field's rows, searched from the bottom up; the measures are taken along its middle row.
    int top = -1, bottom = -1;
    for (int y = image.height() - 1; y > image.height() / 3; --y) {
        const bool wide = widest(y).second >= 0;
        if (wide && bottom < 0)
            bottom = y;
        if (wide)
            top = y;
        else if (bottom >= 0)
            break;
    }
    ASSERT_GE(bottom, 0) << "no grey field";
    const int row = (top + bottom) / 2;
    const auto [left, right] = widest(row);
    ASSERT_GE(right, left) << "no grey field";
    // The field's outermost pixels and the few next to the border are blends of their neighbours.
    constexpr int kBlend = 4;
    const int half = (right - left + 1) / 2;
    // Its top and bottom edges run straight across the ramps and the border: in every column the
    // edge, found to a fraction of a pixel from how far the edge rows are filled, lies at one height.
    const auto edgeAt = [&](int x, int edgeRow, int inward) {
        const double full = 255 - qGray(image.pixel(x, row));
        double filled = 0;
        for (int k = -3; k <= 3; ++k)
            filled += (255 - qGray(image.pixel(x, edgeRow + k * inward))) / full;
        return filled;  // rows filled from three rows outside the edge row inwards
    };
    for (const auto& [edgeRow, inward, what] : {std::tuple{top, 1, "top"}, std::tuple{bottom, -1, "bottom"}}) {
        const double reference = edgeAt(left + kBlend, edgeRow, inward);
        for (int x = left + kBlend; x <= right - kBlend; ++x)
            // The blended edge row varies a little with the grey it blends; a step is a whole row.
            ASSERT_NEAR(edgeAt(x, edgeRow, inward), reference, 0.4) << "the " << what << " edge steps at x = " << x;
    }
    int ramp = 0;
    for (int i = kBlend; i < half - kBlend; ++i) {
        const int a = qGray(image.pixel(left + i, row)) - 128, b = qGray(image.pixel(right - i, row)) - 128;
        EXPECT_GE(a, 0) << "the left half is never darker than 128, at " << i;
        EXPECT_NEAR(a, -b, 2) << "the halves differ " << i << " pixels from their ends";
        if (a != 0 && ramp == 0)
            ramp = half - i;
    }
    EXPECT_EQ(qGray(image.pixel(left + kBlend, row)), 128) << "the left end";
    EXPECT_EQ(qGray(image.pixel(right - kBlend, row)), 128) << "the right end";
    // The rectangle is 8 of the surround's 11 units; a quarter of its half is 2/11 of the surround's,
    // of which the ramp's last, faintest tenth rounds to 128.
    EXPECT_GT(ramp, half * 14 / 100) << "a ramp too narrow";
    EXPECT_LT(ramp, half * 20 / 100) << "a ramp reaching too far from the border";
    // Steeper than a linear (48) or quadratic (38) fall: a fifth of the way out, the step is down
    // to about 32.
    const int fifth = qGray(image.pixel(left + half - ramp / 5, row)) - 128;
    EXPECT_LT(fifth, 36) << "a ramp too gentle near the border";
    EXPECT_GE(qGray(image.pixel(left + half - 2 * kBlend, row)) - 128, 45) << "the border's step is weak";
}

// The dark runs (first, last) among the pixels at(from) ... at(to - 1) of the rendered page.
template <typename At>
std::vector<std::pair<int, int>> darkRunsAlong(int page, At at, int from, int to)
{
    const QImage& image = rendered(page);
    std::vector<std::pair<int, int>> runs;
    for (int i = from; i < to; ++i) {
        if (qGray(image.pixel(at(i))) > 160)
            continue;
        if (runs.empty() || runs.back().second != i - 1)
            runs.push_back({i, i});
        else
            runs.back().second = i;
    }
    return runs;
}

// The dark runs (start, end) of a row of the rendered page, in pixels.
std::vector<std::pair<int, int>> darkRuns(int page, int y)
{
    return darkRunsAlong(page, [y](int x) { return QPoint(x, y); }, 0, rendered(page).width());
}

// The first row, from the top, in which column x of the rendered page is dark.
int firstDarkRow(int page, int x)
{
    const QImage& image = rendered(page);
    for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) <= 160)
            return y;
    return -1;
}

// Pages 80 and 81: viewed from three and a half times the distance between the cross and the
// target, as page 80 tells, the target (the disc; the gap in the line) falls in the blind spot,
// about 13 to 18 degrees out, at the same place on both pages; the line of page 81 starts before
// the blind spot and runs on well past it, so that both its pieces show.
TEST(PageMeasures, BlindSpotTargetsLieInTheBlindSpot)
{
    // The row through the middle of the line of page 81, and the same row on page 80.
    const int top = firstDarkRow(81, 1800), lineRow = top + 8;
    ASSERT_GT(top, 0) << "page 81 has no line";
    const auto line = darkRuns(81, lineRow), disc = darkRuns(80, lineRow);
    ASSERT_EQ(line.size(), 3u) << "page 81: the cross and the two pieces of the line";
    ASSERT_EQ(disc.size(), 2u) << "page 80: the cross and the disc";
    const double cross81 = (line[0].first + line[0].second) / 2.0, cross80 = (disc[0].first + disc[0].second) / 2.0;
    EXPECT_NEAR(cross80, cross81, 2) << "the crosses of pages 80 and 81 differ";
    const double gapCentre = (line[1].second + line[2].first) / 2.0;
    EXPECT_NEAR((disc[1].first + disc[1].second) / 2.0, gapCentre, 3) << "the disc and the gap differ";
    const double distance = 3.5 * (gapCentre - cross81);
    auto degrees = [&](double x) { return std::atan((x - cross81) / distance) * 180 / M_PI; };
    EXPECT_LT(degrees(line[1].first), 12.0) << "the line starts inside the blind spot";
    EXPECT_GT(degrees(line[1].second), 13.5) << "the gap starts before the blind spot";
    EXPECT_LT(degrees(line[2].first), 17.5) << "the gap runs past the blind spot";
    EXPECT_GT(degrees(line[2].second), 21.0) << "the line ends too close to the blind spot";
    EXPECT_GT(degrees(disc[1].first), 13.0) << "the disc starts before the blind spot";
    EXPECT_LT(degrees(disc[1].second), 18.0) << "the disc runs past the blind spot";
}

// The dark runs (start, end) of a column of the rendered page between two rows, in pixels.
std::vector<std::pair<int, int>> darkColumnRuns(int page, int x, int top, int bottom)
{
    return darkRunsAlong(page, [x](int y) { return QPoint(x, y); }, top, bottom);
}

// Whether a line's runs include one longer than `length`: along a line of mortar.
bool alongMortar(const std::vector<std::pair<int, int>>& runs, int length)
{
    return std::any_of(runs.begin(), runs.end(), [&](const auto& r) { return r.second - r.first > length; });
}

// Whether two lists of runs are the same but for a pixel at either end (anti-aliasing).
bool sameRuns(const std::vector<std::pair<int, int>>& a, const std::vector<std::pair<int, int>>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].first - b[i].first) > 1 || std::abs(a[i].second - b[i].second) > 1)
            return false;
    return true;
}

// Pages 29 and 30: the café wall is Münsterberg's board with grey mortar instead of black, and
// nothing else changed: tiles and mortar lines lie at the same pixels (grey counts as dark, as black
// does). Both boards are framed all round, so that every course ends at the same edge, whether it
// starts with a white tile or a black one.
TEST(PageMeasures, CafeWallDiffersFromMunsterbergOnlyInTheMortar)
{
    const QImage& image = rendered(29);
    const int top = 1950 * image.height() / 4328, bottom = 3960 * image.height() / 4328;
    int rows = 0, columns = 0;
    std::vector<int> lefts, rights;  // where each row of page 29 starts and ends
    for (int y = top; y < bottom; y += 5) {
        const auto black = darkRuns(29, y);
        if (!black.empty()) {
            lefts.push_back(black.front().first);
            rights.push_back(black.back().second);
        }
        if (alongMortar(black, image.width() / 4))
            continue;  // the mortar lines are compared column by column
        rows += !black.empty();
        EXPECT_TRUE(sameRuns(black, darkRuns(30, y))) << "row " << y << ": the tiles of pages 29 and 30 differ: " << black.size() << " runs against " << darkRuns(30, y).size();
    }
    for (int x = 0; x < image.width(); x += 5) {
        const auto black = darkColumnRuns(29, x, top, bottom);
        if (alongMortar(black, (bottom - top) / 2))
            continue;  // the frame at the sides
        columns += black.size() > 2;
        EXPECT_TRUE(sameRuns(black, darkColumnRuns(30, x, top, bottom))) << "column " << x << ": the mortar of pages 29 and 30 differs";
    }
    EXPECT_GT(rows, 50) << "page 29 has no board below its text";
    for (const auto* edge : {&lefts, &rights}) {
        const auto [lo, hi] = std::minmax_element(edge->begin(), edge->end());
        EXPECT_LE(*hi - *lo, 1) << "the courses of the board end at different places: it has no frame";
    }
    EXPECT_GT(columns, 100) << "page 29 has no board below its text";

    int greyMortar = 0, blackMortar = 0;
    for (int y = top; y < bottom; ++y) {
        const int x = image.width() / 2;
        const QRgb a = image.pixel(x, y), b = rendered(30).pixel(x, y);
        if (qGray(a) < 40 && std::abs(qGray(b) - 0x88) < 12)
            ++greyMortar;
        if (qGray(a) < 40 && qGray(b) < 40)
            ++blackMortar;
    }
    EXPECT_GT(greyMortar, 20) << "page 30's mortar is not grey where page 29's is black";
}

// The framed café walls: the frame lies outside the field of tiles, so that every course starts and
// ends on a whole or a half tile, never on a sliver of one that the frame leaves. Each wall is found
// as a run of inked columns under the text; along each course, every white run (and every black one
// where the frame is not black itself) is at least half as wide as the commonest run, a whole tile.
TEST(PageMeasures, FramedCafeWallsEndOnWholeOrHalfTiles)
{
    const struct {
        int page;
        int walls;
    } cases[] = {{32, 3}, {29, 1}, {30, 1}};
    for (const auto& c : cases) {
        const QImage& image = rendered(c.page);
        const int top = image.height() * 45 / 100, bottom = image.height() * 88 / 100;
        auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 235; };
        const std::vector<QRect> walls = rendered::figuresSideBySide(image, top, bottom, ink, 100, (bottom - top) / 3);
        ASSERT_EQ(int(walls.size()), c.walls) << "page " << c.page;
        for (QRect wall : walls) {
            // Up and down the frame at its left: the text above may share the wall's columns.
            const int x = wall.left() + 1;
            int y = wall.center().y();
            while (ink(x, y - 1))
                --y;
            wall.setTop(y);
            for (y = wall.center().y(); ink(x, y + 1);)
                ++y;
            wall.setBottom(y);
            // The frame's outer column may be anti-aliased: look a few pixels in.
            bool blackFrame = false;
            for (int x = wall.left(); x <= wall.left() + 3; ++x)
                blackFrame = blackFrame || qGray(image.pixel(x, wall.center().y())) < 30;
            // The runs of pure black (false) and pure white (true) along each course.
            std::vector<std::pair<int, std::vector<std::pair<bool, int>>>> courses;  // by row
            std::map<int, int> widths;
            for (int y = wall.top(); y <= wall.bottom(); ++y) {
                std::vector<std::pair<bool, int>> runs;
                int whites = 0, blacks = 0;
                for (int x = wall.left(); x <= wall.right();) {
                    const int g = qGray(image.pixel(x, y));
                    const bool white = g > 225, black = g < 30;
                    int end = x + 1;
                    while (end <= wall.right() && (white || black)
                           && (qGray(image.pixel(end, y)) > 225) == white && (qGray(image.pixel(end, y)) < 30) == black)
                        ++end;
                    if (white || black)
                        runs.emplace_back(white, end - x);
                    whites += white;
                    blacks += black;
                    x = end;
                }
                if (whites < 3 || blacks < 3)
                    continue;  // a line of mortar, or the anti-aliased edge of a course or of the wall
                if (blackFrame) {  // the frame's black merges with the end tiles (past a pale edge pixel)
                    while (!runs.empty() && runs.front().first)
                        runs.erase(runs.begin());
                    if (!runs.empty())
                        runs.erase(runs.begin());
                    while (!runs.empty() && runs.back().first)
                        runs.pop_back();
                    if (!runs.empty())
                        runs.pop_back();
                }
                for (const auto& [white, width] : runs)
                    ++widths[width];
                courses.emplace_back(y, runs);
            }
            ASSERT_GT(courses.size(), 50u) << "page " << c.page << ": no courses in the wall at " << wall.left();
            const int tile = std::max_element(widths.begin(), widths.end(), [](const auto& a, const auto& b) {
                                 return a.second < b.second;
                             })->first;
            for (const auto& [row, runs] : courses)
                for (const auto& [white, width] : runs)
                    EXPECT_GE(width, tile / 2 - 2) << "page " << c.page << ", row " << row << ": a "
                                                   << (white ? "white" : "black") << " sliver " << width
                                                   << " pixels wide, against tiles of " << tile;
        }
    }
}

// Page 38: in every gap the row of wedges starts with a wedge flush with the bars' left end, so
// that no white sliver opens between the end of the bars and the first wedge, and ends with a
// wedge whose long side reaches the bars' right end.
TEST(PageMeasures, WedgesRunFromEndToEndOfTheBars)
{
    const QImage& image = rendered(38);
    // The first bar: the first row under the text that is one long grey run.
    int top = 0;
    std::vector<std::pair<int, int>> bar;
    for (int y = 0; y < image.height() && bar.empty(); ++y) {
        const auto runs = darkRuns(38, y);
        if (runs.size() == 1 && runs.front().second - runs.front().first > image.width() / 2) {
            top = y;
            bar = runs;
        }
    }
    ASSERT_FALSE(bar.empty()) << "page 38 has no bars";
    int gapRows = 0, gaps = 0;
    bool inGap = false;
    int reach = 0;  // how far right the wedges of the current gap reach
    for (int y = top; y < 3960 * image.height() / 4328; ++y) {
        const auto runs = darkRuns(38, y);
        if (runs.size() < 2) {  // a bar, or below the figure
            if (inGap) {
                EXPECT_NEAR(reach, bar.front().second, 1) << "gap " << gaps << ": the last wedge does not reach the bars' end";
            }
            inGap = false;
            continue;
        }
        if (!inGap)
            ++gaps, reach = 0;
        inGap = true;
        ++gapRows;
        reach = std::max(reach, runs.back().second);
        EXPECT_NEAR(runs.front().first, bar.front().first, 1) << "row " << y << ": the first wedge does not start at the bars' end";
    }
    EXPECT_GT(gapRows, 40) << "page 38 has no wedges between its bars";
    EXPECT_EQ(gaps, 6) << "page 38 has not six gaps of wedges";
}

// Page 78: at the top of the Campbell-Robson chart the stripes are a third of one step of grey,
// fainter than a screen can show by rounding. Averaged over a small patch, the greys still follow
// the sine: at the crest of the first stripe a little lighter than at its trough, by about twice
// that third of a step, neither flat (all one grey) nor a whole step (stripes rounded square).
TEST(PageMeasures, FaintestChartStripesAverageToTheirSine)
{
    const QImage& image = rendered(78);
    // The chart: 3300 logical units high from y = 640, 3300 square units wide from x = 250.
    const double left = 250.0 * image.width() / 5768, width = 3300 * 0.9365 * image.width() / 5768;
    const int top = int(std::ceil(640.0 * image.height() / 4328));
    // The first crest and trough of the sweep (phase 90 and 270 degrees), as fractions of the width.
    auto at = [](double quarter) { return std::log(1 + quarter * std::log(64.0) / (4 * 1.5)) / std::log(64.0); };
    auto mean = [&](double t) {
        const int x = int(left + t * width);
        double sum = 0;
        int n = 0;
        for (int y = top + 2; y < top + 40; ++y)
            for (int dx = -3; dx <= 3; ++dx, ++n)
                sum += qGray(image.pixel(x + dx, y));
        return sum / n;
    };
    const double crest = mean(at(1)), trough = mean(at(3));
    EXPECT_GT(crest - trough, 0.4) << "crest " << crest << ", trough " << trough;
    EXPECT_LT(crest - trough, 0.9) << "crest " << crest << ", trough " << trough;
}

}  // namespace
