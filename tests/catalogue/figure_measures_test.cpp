// The measurable properties that the distortion figures depend on, taken from the rendered page as
// the reader sees it (stretched over the page picture): what the text says is equal must be equal
// on the screen, or the page shows a real difference instead of an illusion.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "rendered_page.h"
#include "assets/drawings.h"
#include "assets/layout.h"
#include "metafile/wmf.h"
#include "metafile_scan.h"

namespace {

// The page picture is 8880 x 6240 twips; one pixel for every five.
constexpr QSize kPicture(1776, 1248);

QImage renderedFigures(int page)
{
    const QString name = rendered::pageName(page);
    return rendered::drawing(scan::withoutText(assets::drawing(name)), kPicture, false, name);
}

bool near(QRgb c, QRgb target)
{
    return std::abs(qRed(c) - qRed(target)) + std::abs(qGreen(c) - qGreen(target)) + std::abs(qBlue(c) - qBlue(target)) < 30;
}

// A connected patch of one colour: its area and the spread along its two principal axes (the square
// roots of the eigenvalues of its second moments). Congruent shapes, turned or moved, share all three.
struct Patch {
    double area = 0, major = 0, minor = 0;
    QPointF centre;
    QRect box;
};

std::vector<Patch> patches(const QImage& image, QRgb colour)
{
    std::vector<Patch> out;
    std::vector<char> seen(size_t(image.width()) * size_t(image.height()), 0);
    std::vector<QPoint> stack, members;
    for (int y0 = 0; y0 < image.height(); ++y0)
        for (int x0 = 0; x0 < image.width(); ++x0) {
            if (seen[size_t(y0) * size_t(image.width()) + size_t(x0)] || !near(image.pixel(x0, y0), colour))
                continue;
            members.clear();
            stack = {QPoint(x0, y0)};
            seen[size_t(y0) * size_t(image.width()) + size_t(x0)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                members.push_back(p);
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!image.rect().contains(q))
                        continue;
                    char& s = seen[size_t(q.y()) * size_t(image.width()) + size_t(q.x())];
                    if (!s && near(image.pixel(q), colour)) {
                        s = 1;
                        stack.push_back(q);
                    }
                }
            }
            double mx = 0, my = 0;
            QRect box;
            for (const QPoint& p : members)
                mx += p.x(), my += p.y(), box |= QRect(p, QSize(1, 1));
            const double n = double(members.size());
            mx /= n, my /= n;
            double xx = 0, yy = 0, xy = 0;
            for (const QPoint& p : members) {
                xx += (p.x() - mx) * (p.x() - mx);
                yy += (p.y() - my) * (p.y() - my);
                xy += (p.x() - mx) * (p.y() - my);
            }
            xx /= n, yy /= n, xy /= n;
            const double mean = (xx + yy) / 2, spread = std::sqrt((xx - yy) * (xx - yy) / 4 + xy * xy);
            out.push_back({n, std::sqrt(mean + spread), std::sqrt(std::max(0.0, mean - spread)), QPointF(mx, my), box});
        }
    std::sort(out.begin(), out.end(), [](const Patch& a, const Patch& b) { return a.area > b.area; });
    return out;
}

// A steep segment's middles, (y, x) row by row, fitted as x = slope * y + at; the rows near its
// square ends are left out.
std::pair<double, double> fitLine(std::vector<QPointF> points)
{
    points = std::vector<QPointF>(points.begin() + 6, points.end() - 6);
    double sy = 0, sx = 0, syy = 0, syx = 0;
    for (const QPointF& p : points)
        sy += p.x(), sx += p.y(), syy += p.x() * p.x(), syx += p.x() * p.y();
    const double n = double(points.size()), slope = (n * syx - sy * sx) / (n * syy - sy * sy);
    return {slope, (sx - slope * sy) / n};
}

struct Congruent {
    int page;
    const char* what;
    QRgb first, second;  // the colours of the two shapes (the same colour: its two largest patches)
    double tolerance;    // relative, for the rasterising of edges at different angles
    bool thin;           // lines a few pixels thick: only their lengths are compared
};

const Congruent kCongruent[] = {
    {1, "the two middle circles of the Ebbinghaus figure", qRgb(0xE8, 0xA8, 0x17), qRgb(0xE8, 0xA8, 0x17), 0.02, false},
    {9, "the lines between the large and between the small squares", qRgb(0x1A, 0x1A, 0x1A), qRgb(0x1A, 0x1A, 0x1A), 0.01, true},
    {11, "the two middle circles", qRgb(0xE8, 0xA8, 0x17), qRgb(0xE8, 0xA8, 0x17), 0.02, false},
    {12, "the two arcs, of one colour", qRgb(0xE8, 0xA8, 0x17), qRgb(0xE8, 0xA8, 0x17), 0.02, false},
    {13, "the near and the far ball", qRgb(0xC6, 0x28, 0x28), qRgb(0xC6, 0x28, 0x28), 0.02, false},
    {16, "the two table tops", qRgb(0xC8, 0x8A, 0x4A), qRgb(0xC8, 0x8A, 0x4A), 0.02, false},
    {95, "the grey squares on black and on white", qRgb(0x80, 0x80, 0x80), qRgb(0x80, 0x80, 0x80), 0.02, false},
};

// Page 37: both rods, in the tilted and in the upright frame, stand exactly vertical: each red bar's
// bounding box is no wider than the bar itself (its area over its height), give or take the
// antialiased edges; a tilt of half a degree would widen it by more.
TEST(FigureMeasures, TiltedFrameRodsAreVertical)
{
    const std::vector<Patch> rods = patches(renderedFigures(37), qRgb(0xC6, 0x28, 0x28));
    ASSERT_GE(rods.size(), 2u) << "the two rods are missing";
    for (size_t i = 0; i < 2; ++i) {
        const Patch& rod = rods[i];
        ASSERT_GT(rod.box.height(), 10 * rod.box.width()) << "rod " << i << " is not a long upright bar";
        EXPECT_LE(rod.box.width() - rod.area / rod.box.height(), 2) << "rod " << i << " leans";
    }
}

// Congruent within `tolerance`: the same area and the same spreads along the principal axes.
void expectCongruent(const Patch& a, const Patch& b, double tolerance)
{
    EXPECT_NEAR(b.area / a.area, 1, tolerance) << "areas " << a.area << " and " << b.area;
    EXPECT_NEAR(b.major / a.major, 1, tolerance) << "lengths " << a.major << " and " << b.major;
    EXPECT_NEAR(b.minor / a.minor, 1, tolerance) << "widths " << a.minor << " and " << b.minor;
}

TEST(FigureMeasures, ShapesTheTextCallsEqualAreEqualOnTheScreen)
{
    for (const Congruent& c : kCongruent) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ": " << c.what);
        const QImage image = renderedFigures(c.page);
        const std::vector<Patch> first = patches(image, c.first);
        const std::vector<Patch> second = c.first == c.second ? first : patches(image, c.second);
        const size_t index = c.first == c.second ? 1 : 0;
        ASSERT_GT(first.size(), 0u);
        ASSERT_GT(second.size(), index);
        const Patch& a = first[0];
        const Patch& b = second[index];
        ASSERT_GT(b.area, 200) << "the second shape is missing";
        EXPECT_NEAR(b.major / a.major, 1, c.tolerance) << "lengths " << a.major << " and " << b.major;
        if (!c.thin)
            expectCongruent(a, b, c.tolerance);
    }
}

// Pages 1 and 2: the two Müller-Lyer figures, arrowheads above and open fins below, are equally
// long where a ruler would measure them: along the shaft's middle row, from the point of one
// arrowhead to the other and from one notch between open fins to the other.
TEST(FigureMeasures, MullerLyerFiguresAreEquallyLongOnTheirAxes)
{
    for (const int n : {1, 2}) {
        SCOPED_TRACE(n);
        const QImage image = renderedFigures(n);
        // The longest run of inked pixels on each row (a faint one counts, so that an arrowhead's
        // sharp point is measured to its end); a shaft's rows have one of at least an eighth of the
        // picture's width, which neither the fins nor a ray make.
        struct Run {
            int row, first, last;
        };
        std::vector<std::vector<Run>> shafts;
        for (int y = 0; y < image.height(); ++y) {
            Run longest{y, 0, -1};
            for (int x = 0; x < image.width();) {
                if (qGray(image.pixel(x, y)) >= 224) {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x < image.width() && qGray(image.pixel(x, y)) < 224)
                    ++x;
                if (x - 1 - first > longest.last - longest.first)
                    longest = {y, first, x - 1};
            }
            if (longest.last - longest.first < image.width() / 8)
                continue;
            if (shafts.empty() || shafts.back().back().row != y - 1)
                shafts.emplace_back();
            shafts.back().push_back(longest);
        }
        ASSERT_EQ(shafts.size(), 2u) << "not two Müller-Lyer shafts";
        // The arrowheads' points are the farthest ends of any of their rows; the notches between
        // open fins the nearest, since the fins spread outwards from the axis.
        int pointLeft = image.width(), pointRight = 0, notchLeft = 0, notchRight = image.width();
        for (const Run& r : shafts[0])
            pointLeft = std::min(pointLeft, r.first), pointRight = std::max(pointRight, r.last);
        for (const Run& r : shafts[1])
            notchLeft = std::max(notchLeft, r.first), notchRight = std::min(notchRight, r.last);
        EXPECT_NEAR(notchLeft, pointLeft, 1) << "the figures start apart";
        // Two pixels for rasterising two sharp ends on a picture whose pixels are not page units.
        EXPECT_NEAR(notchRight - notchLeft, pointRight - pointLeft, 2) << "the figures differ in length: "
                                                                        << pointRight - pointLeft << " and "
                                                                        << notchRight - notchLeft;
    }
}

// Page 15: the moon on the horizon stands behind the far village, which hides the bottom of its
// disc, and is the same moon as the one high in the sky: the same width at its widest, and most of
// its disc in sight.
TEST(FigureMeasures, MoonBehindTheSkylineIsTheMoonHighInTheSky)
{
    const QImage image = renderedFigures(15);
    const std::vector<Patch> moons = patches(image, qRgb(0xF6, 0xE7, 0xB0));
    ASSERT_GE(moons.size(), 2u);
    const Patch& high = moons[0].box.top() < moons[1].box.top() ? moons[0] : moons[1];
    const Patch& low = &high == &moons[0] ? moons[1] : moons[0];
    ASSERT_GT(low.area, 200) << "the moon on the horizon is missing";
    EXPECT_NEAR(low.box.width(), high.box.width(), 1) << "the two moons differ in width";
    EXPECT_NEAR(high.box.height(), high.box.width(), 1) << "the high moon is not round";
    // The skyline covers roughly the bottom seventh of the low moon: a few per cent of its area.
    const double shown = low.area / high.area;
    EXPECT_GT(shown, 0.9) << "the skyline hides too much of the moon";
    EXPECT_LT(shown, 0.99) << "nothing stands in front of the moon on the horizon";
}

// The Ebbinghaus flowers: every surrounding circle stands apart from its neighbours, or the ring
// reads as one scalloped shape and the comparison of sizes is lost.
// How thick a patch is at its thickest: twice the greatest distance from one of its pixels to the
// nearest pixel outside it (the diameter of the largest disc it holds). Only the outside pixels
// along its edge can be the nearest.
double thickest(const QImage& image, const Patch& patch, QRgb colour)
{
    const QRect around = patch.box.adjusted(-1, -1, 1, 1);
    const auto in = [&](QPoint p) { return around.contains(p) && near(image.pixel(p), colour); };
    std::vector<QPoint> inside, outside;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            const QPoint p(x, y);
            if (in(p))
                inside.push_back(p);
            else if (in(p + QPoint(1, 0)) || in(p - QPoint(1, 0)) || in(p + QPoint(0, 1)) || in(p - QPoint(0, 1)))
                outside.push_back(p);
        }
    double deepest = 0;
    for (const QPoint p : inside) {
        double nearest = 1e9;
        for (const QPoint q : outside)
            nearest = std::min(nearest, double(QPoint::dotProduct(p - q, p - q)));
        deepest = std::max(deepest, nearest);
    }
    return 2 * std::sqrt(deepest);
}

// Irradiation: a light shape on black and the same shape in black on white, side by side. The
// two are congruent, and small enough for the spread at a light edge to show: the squares are a
// quarter of their panel's height, the crescents at their thickest 15 to 20 % of the disc's
// diameter (the height of the crescent, whose outer edge is the disc's). The panels keep the
// proportions their construction gives them on the page as shown.
TEST(FigureMeasures, IrradiationShapesAreEqualAndSmall)
{
    const struct {
        int page;
        const char* what;
        double least, most;  // the shape's thickness against its height
        double height;       // the shape's height against its panel's
        double panel;        // the panel's width against its height
    } cases[] = {
        {84, "the white and the black square", 0.97, 1.03, 0.25, 5 / 4.4},
        {85, "the white and the black crescent", 0.15, 0.20, 0.56, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ": " << c.what);
        const QImage image = renderedFigures(c.page);
        // The black panel is the largest black patch, and the black shape the next; the white shape
        // is the white patch nearest the black panel's middle.
        const std::vector<Patch> black = patches(image, qRgb(0, 0, 0));
        const std::vector<Patch> white = patches(image, qRgb(255, 255, 255));
        ASSERT_GE(black.size(), 2u);
        const Patch& panel = black[0];
        const Patch& dark = black[1];
        const auto distance = [&](const Patch& p) { return QLineF(p.centre, panel.centre).length(); };
        const Patch& light =
            *std::min_element(white.begin(), white.end(), [&](const Patch& a, const Patch& b) { return distance(a) < distance(b); });
        ASSERT_TRUE(panel.box.contains(light.box)) << "no light shape on the black panel";
        ASSERT_GT(dark.area, 1000) << "no dark shape";
        expectCongruent(light, dark, 0.01);
        EXPECT_NEAR(light.box.width(), dark.box.width(), 1);
        EXPECT_NEAR(light.box.height(), dark.box.height(), 1);
        for (const auto& [shape, colour] : {std::pair(&light, qRgb(255, 255, 255)), std::pair(&dark, qRgb(0, 0, 0))}) {
            const double share = thickest(image, *shape, colour) / shape->box.height();
            EXPECT_GE(share, c.least) << "thickness " << share << " of the height";
            EXPECT_LE(share, c.most) << "thickness " << share << " of the height";
        }
        EXPECT_NEAR(light.box.height() / double(panel.box.height()), c.height, 0.02)
            << "the shape's height against its panel's";
        EXPECT_NEAR(panel.box.width() / double(panel.box.height()), c.panel, 0.01)
            << "the panel is " << panel.box.width() << " x " << panel.box.height();
    }
}

TEST(FigureMeasures, EbbinghausCirclesStandApart)
{
    const struct {
        int page;
        size_t circles;  // six large and eight small
    } cases[] = {{1, 14}, {11, 14}};
    for (const auto& c : cases) {
        const std::vector<Patch> blue = patches(renderedFigures(c.page), qRgb(0x23, 0x55, 0xA8));
        EXPECT_EQ(blue.size(), c.circles) << "page " << c.page << ": neighbouring circles touch";
    }
}

// Page 35: the dots lie on one straight line, each well inside its circle (at least its own radius
// clear of the ring), and the circles' centres alternate above and below that line.
TEST(FigureMeasures, GiovanelliDotsLieOnALineWellInsideTheirCircles)
{
    const QImage image = renderedFigures(35);
    std::vector<Patch> dots = patches(image, qRgb(0x1A, 0x1A, 0x1A));
    std::vector<Patch> rings = patches(image, qRgb(0x23, 0x55, 0xA8));
    ASSERT_GE(dots.size(), 7u);
    ASSERT_GE(rings.size(), 7u);
    dots.resize(7), rings.resize(7);
    auto byX = [](const Patch& a, const Patch& b) { return a.centre.x() < b.centre.x(); };
    std::sort(dots.begin(), dots.end(), byX);
    std::sort(rings.begin(), rings.end(), byX);
    const double dotRadius = std::sqrt(dots[0].area / M_PI);
    // A ring's second moment about its centre is the mean of its radii squared: its inner radius
    // is a little less than that, by half the ring's width (the ring's area over its circumference).
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(testing::Message() << "circle " << i + 1);
        EXPECT_NEAR(dots[i].centre.y(), dots[0].centre.y(), 1) << "the dots are not on one line";
        const double meanRadius = std::sqrt(2) * rings[i].major;
        const double inner = meanRadius - rings[i].area / (4 * M_PI * meanRadius);
        const QPointF offset = dots[i].centre - rings[i].centre;
        EXPECT_NEAR(offset.x(), 0, 1.5) << "the dot is off its circle's axis";
        EXPECT_GE(inner - std::hypot(offset.x(), offset.y()) - dotRadius, dotRadius - 1) << "the dot is too near the ring";
        EXPECT_GT(std::abs(offset.y()), 2 * dotRadius) << "the circle is not clearly above or below the dot";
        if (i > 0) {
            EXPECT_LT((rings[i].centre.y() - dots[i].centre.y()) * (rings[i - 1].centre.y() - dots[i - 1].centre.y()), 0)
                << "the circles do not alternate above and below the line";
        }
    }
}

// Page 26: of the two lines right of the band, A is the exact continuation of the line on the left
// (one straight line through both) and B, parallel to it, lies clearly apart, lower down. Each
// label stands by the upper end of its own line, far nearer it than the other line's end.
TEST(FigureMeasures, PoggendorffLineAContinuesTheLeftOneAndBDoesNot)
{
    const QImage image = renderedFigures(26);
    // The band: the columns mostly of its grey, from its top to its bottom.
    QRect band;
    for (int x = 0; x < image.width(); ++x) {
        int top = -1, bottom = -1, count = 0;
        for (int y = 0; y < image.height(); ++y)
            if (near(image.pixel(x, y), qRgb(0xB0, 0xB0, 0xB0))) {
                top = top < 0 ? y : top, bottom = y;
                ++count;
            }
        if (count > 300 && count > (bottom - top) * 9 / 10)
            band |= QRect(x, top, 1, bottom - top + 1);
    }
    ASSERT_GT(band.height(), 300) << "no band";
    // Row by row, the middles of the dark runs left and right of the band; the line is steep, so
    // every row crosses each segment once, and on the right A comes before B.
    std::vector<QPointF> left, a, b;
    QPointF topA(-1, -1);  // the upper end of A, the first dark pixel right of the band
    for (int y = band.top(); y <= band.bottom(); ++y) {
        std::vector<double> runs;
        // Only near the band: the page's frame is no part of the figure.
        const int from = std::max(0, band.left() - 3 * band.width()), to = std::min(image.width(), band.right() + 3 * band.width());
        for (int x = from; x < to; ++x) {
            if (qGray(image.pixel(x, y)) >= 100)
                continue;
            const int start = x;
            while (x + 1 < to && qGray(image.pixel(x + 1, y)) < 100)
                ++x;
            if (start > band.right() + 2 || x < band.left() - 2)
                runs.push_back((start + x) / 2.0);
        }
        if (topA.y() < 0 && !runs.empty() && runs.back() > band.right())
            topA = QPointF(runs.back(), y);
        if (runs.size() == 1 && runs[0] < band.left())
            left.push_back({double(y), runs[0]});
        if (runs.size() == 2 && runs[0] > band.right())
            a.push_back({double(y), runs[0]}), b.push_back({double(y), runs[1]});
    }
    ASSERT_GT(left.size(), 100u) << "no line left of the band ";
    ASSERT_GT(a.size(), 100u) << "no pair of lines right of the band";
    const auto [slopeLeft, atLeft] = fitLine(left);
    const auto [slopeA, atA] = fitLine(a);
    const auto [slopeB, atB] = fitLine(b);
    EXPECT_NEAR(slopeA, slopeLeft, 0.01) << "A is not parallel to the left line";
    EXPECT_NEAR(slopeB, slopeLeft, 0.01) << "B is not parallel to the left line";
    const double middle = band.center().y();
    auto xAt = [&](double slope, double at) { return at + slope * middle; };
    EXPECT_NEAR(xAt(slopeA, atA), xAt(slopeLeft, atLeft), 1.0) << "A does not continue the left line";
    EXPECT_GT(xAt(slopeB, atB) - xAt(slopeA, atA), 8) << "B is not clearly apart from A, below it";

    const scan::Result read = scan::read(assets::drawing(rendered::pageName(26)));
    ASSERT_TRUE(read.scan) << read.error.toStdString();
    const QPointF ends[2] = {topA, QPointF(b.front().y(), b.front().x())};
    for (int i = 0; i < 2; ++i) {
        const QString name = i == 0 ? QStringLiteral("A") : QStringLiteral("B");
        SCOPED_TRACE(name.toStdString());
        const auto run = std::find_if(read.scan->texts.begin(), read.scan->texts.end(), [&](const scan::TextRun& t) { return t.text == name; });
        ASSERT_NE(run, read.scan->texts.end()) << "no label";
        // The middle of the capital, in pixels of the rendered figures.
        const double h = std::abs(run->font.height);
        const QPointF middle((run->origin.x() + 0.35 * h) * image.width() / assets::kPageWindow.width(),
                             (run->origin.y() - 0.35 * h) * image.height() / assets::kPageWindow.height());
        const double own = QLineF(middle, ends[i]).length(), other = QLineF(middle, ends[1 - i]).length();
        EXPECT_GT(middle.x(), ends[i].x()) << "the label is not right of its line's end";
        EXPECT_LT(own, 2.5 * h * image.height() / assets::kPageWindow.height()) << "the label is far from its line";
        EXPECT_GT(other, 1.8 * own) << "the label is nearly as close to the other line's end";
    }
}

// Page 28: in both variants the line right of the band is the exact continuation of the line on its
// left; only the stubs of the band's edges (blue) differ.
TEST(FigureMeasures, PoggendorffVariantsContinueTheirLinesExactly)
{
    const QImage image = renderedFigures(28);
    const QRgb ink = qRgb(0x1A, 0x1A, 0x1A), blue = qRgb(0x23, 0x55, 0xA8);
    for (int panel = 0; panel < 2; ++panel) {
        SCOPED_TRACE(panel == 0 ? "acute angles" : "obtuse angles");
        const int from = panel * image.width() / 2, to = from + image.width() / 2;
        // The band's edges: the columns of the blue stubs in this half.
        int edgeLeft = to, edgeRight = from;
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < to; ++x)
                if (near(image.pixel(x, y), blue))
                    edgeLeft = std::min(edgeLeft, x), edgeRight = std::max(edgeRight, x);
        ASSERT_GT(edgeRight - edgeLeft, 50) << "no band";
        std::vector<QPointF> left, right;
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < to; ++x) {
                if (!near(image.pixel(x, y), ink))
                    continue;
                const int start = x;
                while (x + 1 < to && near(image.pixel(x + 1, y), ink))
                    ++x;
                if (x < edgeLeft - 2)
                    left.push_back({double(y), (start + x) / 2.0});
                else if (start > edgeRight + 2)
                    right.push_back({double(y), (start + x) / 2.0});
            }
        ASSERT_GT(left.size(), 60u) << "no line left of the band";
        ASSERT_GT(right.size(), 60u) << "no line right of the band";
        const auto [slopeLeft, atLeft] = fitLine(left);
        const auto [slopeRight, atRight] = fitLine(right);
        // Steep, as on page 26: 35 degrees from the vertical, tan 35 = 0.70 across for every unit down.
        EXPECT_NEAR(std::abs(slopeLeft), 0.70, 0.05) << "the line is not the steep one of page 26";
        EXPECT_NEAR(slopeRight, slopeLeft, 0.01) << "the two pieces are not parallel";
        const double middle = (left.front().x() + right.back().x()) / 2;
        EXPECT_NEAR(atRight + slopeRight * middle, atLeft + slopeLeft * middle, 1.0) << "the right piece is offset";
    }
}

// Pages 19 and 20: the two red lines are straight, level, parallel and of one length, and the rays
// run past them right up to their ends: where a line's end lies outside the rays, that uncrossed
// piece holds it visibly straight and the bend fades.
TEST(FigureMeasures, RedLinesOnRaysAreStraightParallelAndCrossedToTheirEnds)
{
    for (const int n : {19, 20}) {
        SCOPED_TRACE(n);
        const QImage image = renderedFigures(n);
        const QRgb red = qRgb(0xC6, 0x28, 0x28);
        const auto ray = [](QRgb p) { return qGray(p) < 160 && std::abs(qRed(p) - qBlue(p)) < 20; };
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (near(image.pixel(x, y), red))
                    box |= QRect(x, y, 1, 1);
        ASSERT_GT(box.width(), image.width() / 3) << "no red lines across the figure";
        const int axis = box.center().y();
        struct Line {
            std::vector<QPointF> middles;  // (column, row)
            int first = 0, last = 0;
        } lines[2];
        for (int side = 0; side < 2; ++side) {
            Line& line = lines[side];
            line.first = box.right(), line.last = box.left();
            for (int x = box.left(); x <= box.right(); ++x) {
                double rows = 0, count = 0;
                for (int y = side == 0 ? box.top() : axis; y < (side == 0 ? axis : box.bottom() + 1); ++y)
                    if (near(image.pixel(x, y), red))
                        rows += y, ++count;
                if (count > 0) {
                    line.middles.push_back({double(x), rows / count});
                    line.first = std::min(line.first, x), line.last = std::max(line.last, x);
                }
            }
            ASSERT_GT(line.middles.size(), 200u) << "no line on side " << side;
        }
        double slopes[2], ats[2];
        for (int side = 0; side < 2; ++side) {
            const Line& line = lines[side];
            std::tie(slopes[side], ats[side]) = fitLine(line.middles);
            EXPECT_NEAR(slopes[side], 0, 0.001) << "line " << side << " is not level";
            double worst = 0;
            for (const QPointF& p : line.middles)
                worst = std::max(worst, std::abs(p.y() - (slopes[side] * p.x() + ats[side])));
            EXPECT_LT(worst, 1.0) << "line " << side << " is not straight";
            // Rays beyond the line (farther from the axis) a few pixels inside each of its ends.
            for (const int x : {line.first + 3, line.last - 3}) {
                const double y = slopes[side] * x + ats[side];
                bool crossed = false;
                for (int r = box.top() - image.height() / 4; r < box.bottom() + image.height() / 4; ++r)
                    if (r >= 0 && r < image.height() && (side == 0 ? r < y - 4 : r > y + 4) && ray(image.pixel(x, r)))
                        crossed = true;
                EXPECT_TRUE(crossed) << "line " << side << " is not crossed by rays at its end, column " << x;
            }
        }
        EXPECT_NEAR(slopes[1], slopes[0], 0.001) << "the lines are not parallel";
        EXPECT_NEAR(lines[1].first, lines[0].first, 2) << "the lines start apart";
        EXPECT_NEAR(lines[1].last, lines[0].last, 2) << "the lines end apart";
    }
}

// Page 1: three groups side by side, the two Ebbinghaus flowers read as one pair: each gap between
// groups (Müller-Lyer to the large flower, the small flower to Hering's fan) is at least one and a
// half times the gap between the two flowers.
TEST(FigureMeasures, OverviewShowsThreeEvenlySpacedGroups)
{
    const QImage image = renderedFigures(1);
    std::vector<Patch> blue = patches(image, qRgb(0x23, 0x55, 0xA8));
    ASSERT_EQ(blue.size(), 14u);
    // Six large circles first (sorted by area), then the eight small ones.
    double largeLeft = image.width(), largeRight = 0, smallLeft = image.width(), smallRight = 0;
    double top = image.height(), bottom = 0;
    for (size_t i = 0; i < blue.size(); ++i) {
        const double r = std::sqrt(blue[i].area / M_PI);
        if (i < 6) {
            largeLeft = std::min(largeLeft, blue[i].centre.x() - r);
            largeRight = std::max(largeRight, blue[i].centre.x() + r);
            top = std::min(top, blue[i].centre.y() - r), bottom = std::max(bottom, blue[i].centre.y() + r);
        } else {
            smallLeft = std::min(smallLeft, blue[i].centre.x() - r);
            smallRight = std::max(smallRight, blue[i].centre.x() + r);
        }
    }
    // The nearest inked column on one side of the flowers, across their height.
    auto inked = [&](int from, int step) {
        for (int x = from; x >= 0 && x < image.width(); x += step)
            for (int y = int(top); y <= int(bottom); ++y)
                if (qGray(image.pixel(x, y)) < 200)
                    return x;
        return -1;
    };
    const int arrows = inked(int(largeLeft) - 2, -1), fan = inked(int(smallRight) + 2, 1);
    ASSERT_GE(arrows, 0) << "no Müller-Lyer figure left of the flowers";
    ASSERT_GE(fan, 0) << "no fan right of the flowers";
    const double flowers = smallLeft - largeRight, toArrows = largeLeft - arrows, toFan = fan - smallRight;
    EXPECT_GT(flowers, 0);
    EXPECT_GE(toArrows, 1.5 * flowers) << "the arrows crowd the large flower";
    EXPECT_GE(toFan, 1.5 * flowers) << "the small flower reads as part of Hering's fan";
    EXPECT_NEAR(toArrows, toFan, 0.15 * flowers) << "the groups are not evenly spaced";
}

// Page 41: one light from the left shades both corners. The outside corner's left wall faces it
// and is the lighter; the inside corner's left wall turns its back to it and is the darker.
TEST(FigureMeasures, CornersAreShadedByOneLightFromTheLeft)
{
    const QImage image = renderedFigures(41);
    std::vector<Patch> edges = patches(image, qRgb(0xC6, 0x28, 0x28));
    ASSERT_EQ(edges.size(), 2u) << "not one red edge per corner";
    std::sort(edges.begin(), edges.end(), [](const Patch& a, const Patch& b) { return a.centre.x() < b.centre.x(); });
    // A quarter of the edge's height either side of it lies well inside each wall.
    auto wall = [&](const Patch& edge, int side) {
        return qGray(image.pixel((edge.centre + QPointF(side * edge.box.height() / 4.0, 0)).toPoint()));
    };
    const Patch &outside = edges[0], &inside = edges[1];
    EXPECT_GT(wall(outside, -1), wall(outside, 1) + 10) << "the outside corner is not lit from the left";
    EXPECT_LT(wall(inside, -1) + 10, wall(inside, 1)) << "the inside corner is not lit from the left";
}

// Rubin's vase (pages 43 and 46): its rim and foot lie on the black field's top and bottom edges;
// the field's frame must close it there, or the white vase runs out into the white page.
TEST(FigureMeasures, RubinVaseIsAClosedWhiteShape)
{
    for (int page : {43, 46}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const QImage image = renderedFigures(page);
        const std::vector<Patch> black = patches(image, qRgb(0, 0, 0));
        ASSERT_FALSE(black.empty());
        // The faces and the frame are one black shape round the vase; its centre lies in the vase.
        const QPoint seed = black[0].centre.toPoint();
        ASSERT_EQ(image.pixel(seed), qRgb(0xFF, 0xFF, 0xFF)) << "the vase is not white at the field's centre";
        std::vector<char> seen(size_t(image.width()) * size_t(image.height()), 0);
        std::vector<QPoint> stack{seed};
        bool leaks = false;
        while (!stack.empty() && !leaks) {
            const QPoint p = stack.back();
            stack.pop_back();
            if (!image.rect().contains(p) || seen[size_t(p.y()) * size_t(image.width()) + size_t(p.x())]
                || qGray(image.pixel(p)) < 128)
                continue;
            seen[size_t(p.y()) * size_t(image.width()) + size_t(p.x())] = 1;
            leaks = p.x() == 0 || p.y() == 0 || p.x() == image.width() - 1 || p.y() == image.height() - 1;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                stack.push_back(p + d);
        }
        EXPECT_FALSE(leaks) << "the vase opens into the page";
    }
}

// Pages 21 and 22: the red square's sides show at the reader's size, apart from the black lines
// they cross or run along. On page 21 they stay thin (a line of 2 to 2.6 pixels), or the square is
// too stiff for the rays to bend; page 22's square may be a little wider against its black rings.
TEST(FigureMeasures, RedSquareOnRaysAndRingsShowsAtTheReadersSize)
{
    struct Case {
        int page;
        QRgb colour;
        double least, most;  // the width of a side, in pixels of the reader's page
    };
    for (const Case& c : {Case{21, qRgb(0xFF, 0, 0), 2.0, 2.6}, Case{22, qRgb(0xFF, 0, 0), 2.0, 3.0}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.page);
        const QImage image = renderedFigures(c.page);
        const std::vector<Patch> red = patches(image, c.colour);
        ASSERT_FALSE(red.empty()) << "no red square";
        // Across the square's left side, on the rows round its middle; the side's width counts its
        // antialiased edges by their share of red, and the median leaves out the rows where a ray
        // runs along the side.
        const QPoint centre = red[0].centre.toPoint();
        std::vector<double> widths;
        for (int y = centre.y() - 30; y <= centre.y() + 30; ++y) {
            int x = 0;
            while (x < centre.x() && !near(image.pixel(x, y), c.colour))
                ++x;
            double w = 0;
            for (int i = std::max(0, x - 3); i < x + 12 && i < centre.x(); ++i) {
                const QRgb p = image.pixel(i, y);
                if (qRed(p) > qGreen(p) + 60)
                    w += std::clamp((255.0 - qGreen(p)) / 255.0, 0.0, 1.0);
            }
            widths.push_back(w);
        }
        std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
        const double width = widths[widths.size() / 2];
        const double pixels = width * 632.0 / image.width();
        EXPECT_GE(pixels, c.least) << "the square's sides are too thin";
        EXPECT_LE(pixels, c.most) << "the square's sides are too thick";
    }
}

}  // namespace
