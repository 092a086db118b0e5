// Figures whose illusion rests on a property that can be measured in the rendered page: greys whose
// luminance matches their coloured grounds, rings turned by the same step one after another.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "rendered_page.h"
#include "assets/drawings.h"
#include "metafile/wmf.h"

namespace {

// The page drawing rendered at a quarter of its picture box in twips (8880 x 6240), so that a
// pixel is as long across as down and circles come out round.
QImage renderedPage(int n) { return rendered::page(n, QSize(2220, 1560)); }

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c) { return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c)); }

// The colour that covers most pixels among those `accept` takes.
template <typename Accept>
QRgb commonest(const QImage& image, Accept accept, int* count = nullptr)
{
    std::map<QRgb, int> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            if (accept(c))
                ++seen[c];
        }
    QRgb best = 0;
    int most = 0;
    for (const auto& [c, n] : seen)
        if (n > most)
            best = c, most = n;
    if (count)
        *count = most;
    return best;
}

bool neutralGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 40 && qRed(c) < 220; }
bool reddish(QRgb c) { return qRed(c) > qGreen(c) + 80 && qRed(c) > qBlue(c) + 80; }
bool greenish(QRgb c) { return qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60; }

// Colour induction is strongest when the grey differs from its coloured ground in hue alone: the
// grey patches and their grounds have one relative luminance, and so has every step of the soft
// edge between them: along the row through a patch's middle, from well inside the ground to the
// grey, at least three colours lie between the two, each of the grey's luminance.
TEST(MeasuredFigures, GreysMatchTheLuminanceOfTheirColouredGrounds)
{
    const struct {
        int page;
        bool (*ground)(QRgb);
        const char* what;
    } cases[] = {
        {55, reddish, "red ground"},
        {55, greenish, "green ground"},
    };
    for (const auto& c : cases) {
        const QImage image = renderedPage(c.page);
        int greyPixels = 0, groundPixels = 0;
        const QRgb grey = commonest(image, neutralGrey, &greyPixels);
        const QRgb ground = commonest(image, c.ground, &groundPixels);
        ASSERT_GT(greyPixels, 1000) << "page " << c.page << " has no grey patch";
        ASSERT_GT(groundPixels, 10 * greyPixels / 2) << "page " << c.page << " has no " << c.what;
        EXPECT_NEAR(luminance(ground), luminance(grey), 0.02) << "page " << c.page << ", " << c.what;

        // The patch on this ground: the grey pixels with the ground a little way to their left.
        QRect patch;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 40; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == grey && (image.pixel(x - 40, y) & 0xFFFFFF) == ground)
                    patch |= QRect(x, y, 1, 1);
        ASSERT_FALSE(patch.isEmpty()) << "page " << c.page << ", no patch on the " << c.what;
        const int y = patch.center().y();
        std::set<QRgb> between;
        for (int x = patch.left() - 40; x < patch.left(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p == ground || p == grey)
                continue;
            between.insert(p);
            EXPECT_NEAR(luminance(p), luminance(grey), 0.02) << "page " << c.page << ", " << c.what << ", edge at " << x << "," << y;
        }
        EXPECT_GE(between.size(), 3u) << "page " << c.page << ", the patch on the " << c.what << " has a crisp edge";
    }
}

// Colours that vibrate against each other do so when they differ in hue alone: the commonest
// pixel of each colour has one relative luminance, and the stripes, seen at the reader's size
// (632 pixels across the page), are narrow: 8 to 10 pixels.
TEST(MeasuredFigures, VibratingStripesAreNarrowAndOfOneLuminance)
{
    const struct {
        int page;
        bool (*first)(QRgb);
        bool (*second)(QRgb);
        const char* what;
    } cases[] = {
        {77, reddish, greenish, "red and green stripes"},
    };
    for (const auto& c : cases) {
        const QImage image = renderedPage(c.page);
        int firstPixels = 0, secondPixels = 0;
        const QRgb first = commonest(image, c.first, &firstPixels);
        const QRgb second = commonest(image, c.second, &secondPixels);
        ASSERT_GT(firstPixels, 100000) << "page " << c.page << ", " << c.what;
        ASSERT_GT(secondPixels, 100000) << "page " << c.page << ", " << c.what;
        EXPECT_NEAR(luminance(first), luminance(second), 0.01) << "page " << c.page << ", " << c.what;

        // The runs of one colour along a row just above the stripes' lower end, which the target
        // in the middle does not reach.
        int top = image.height(), bottom = 0;
        for (int y = 0; y < image.height(); ++y)
            if (c.first(image.pixel(image.width() / 10, y) & 0xFFFFFF))
                top = std::min(top, y), bottom = std::max(bottom, y);
        ASSERT_LT(top, bottom) << "page " << c.page << " has no stripes at its left";
        const int y = bottom - (bottom - top) / 50;
        std::vector<int> runs;
        int run = 0;
        bool previous = false;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y) & 0xFFFFFF;
            const bool inFirst = c.first(px);
            if (inFirst)
                ++run;
            else if (previous)
                runs.push_back(run), run = 0;
            previous = inFirst;
        }
        ASSERT_GT(runs.size(), 20u) << "page " << c.page << ", " << c.what;
        const double readerPixel = image.width() / 632.0;
        for (size_t i = 1; i + 1 < runs.size(); ++i) {  // the end ones may be cut by the frame
            EXPECT_GE(runs[i] / readerPixel, 8.0) << "page " << c.page << ", stripe " << i;
            EXPECT_LE(runs[i] / readerPixel, 10.0) << "page " << c.page << ", stripe " << i;
        }
    }
}

// Page 68: the watercolour effect. Each shape's outline is two thin lines of one width, a dark
// purple and a light orange, side by side; the area they enclose is as white as the page. Both
// lines cover the same area, and where the row through a shape's middle crosses them, each is
// 2.5 to 7 pixels wide at the reader's size: lines of about 4 pixels, crossed there on the slope
// of a wave, which lengthens the run by up to about three quarters.
TEST(MeasuredFigures, WatercolourOutlinesAreTwoThinLinesOfOneWidthAroundWhite)
{
    const QImage image = renderedPage(68);
    auto purple = [](QRgb c) { return qBlue(c) > qGreen(c) + 60 && qRed(c) > qGreen(c) + 40 && qRed(c) < 150; };
    auto orange = [](QRgb c) { return qRed(c) > 220 && qGreen(c) > 120 && qGreen(c) < 200 && qBlue(c) < 100; };
    const double readerPixel = image.width() / 632.0;
    for (const bool left : {true, false}) {
        const int x0 = left ? 0 : image.width() / 2, x1 = left ? image.width() / 2 : image.width();
        QRect box;
        int purplePixels = 0, orangePixels = 0;
        for (int y = image.height() / 3; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                if (purple(c))
                    ++purplePixels, box |= QRect(x, y, 1, 1);
                else if (orange(c))
                    ++orangePixels;
            }
        const char* side = left ? "left" : "right";
        ASSERT_GT(purplePixels, 5000) << side;
        EXPECT_NEAR(double(orangePixels) / purplePixels, 1.0, 0.15) << side << ": the lines differ in width";
        EXPECT_EQ(image.pixel(box.center()) & 0xFFFFFF, 0xFFFFFFu) << side << ": the inside is not white";

        // Along the middle row, from the outside in at the shape's left: the runs of each colour.
        const int y = box.center().y();
        int purpleRun = 0, orangeRun = 0;
        for (int x = box.left() - 5; x < box.center().x(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            purpleRun += purple(c), orangeRun += orange(c);
            if (c == 0xFFFFFFu && purpleRun && orangeRun)
                break;
        }
        for (const int run : {purpleRun, orangeRun}) {
            EXPECT_GE(run / readerPixel, 2.5) << side;
            EXPECT_LE(run / readerPixel, 7.0) << side;
        }
    }
}

// CIE lightness L* (0 to 100) of a colour.
double lightness(QRgb c)
{
    const double y = luminance(c);
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

// Page 89: the four saturated colours look brighter than the grey between them only because they
// are saturated: all five squares have one relative luminance, and the colours are far from grey.
TEST(MeasuredFigures, ShiningColoursHaveTheLuminanceOfTheGrey)
{
    const QImage image = renderedPage(89);
    // The dark grey band under the text that holds the squares: 12 units across, the squares 2.25
    // units apart.
    const QRgb band = commonest(image, neutralGrey);
    QRect box;
    for (int y = image.height() * 45 / 100; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == band)
                box = box.united(QRect(x, y, 1, 1));
    ASSERT_GT(box.width(), 1000);
    std::vector<QRgb> squares;
    for (int i = 0; i < 5; ++i)
        squares.push_back(image.pixel(box.left() + int((1.5 + i * 2.25) / 12 * box.width()), box.center().y()));
    const QRgb grey = squares[2];
    ASSERT_TRUE(neutralGrey(grey) && grey != band) << "the middle square is grey";
    for (int i : {0, 1, 3, 4}) {
        const QRgb c = squares[size_t(i)];
        EXPECT_NEAR(luminance(c), luminance(grey), 0.005) << "square " << i;
        EXPECT_GT(QColor(c).hsvSaturationF(), 0.75) << "square " << i << " is a saturated colour";
    }
}

// Page 75: the scene is lit by a red lamp and a white lamp whose lights add up. The shadow of the
// red lamp is lit by white light alone and is a neutral grey; the shadow of the white lamp is lit
// by red light alone; the floor, lit by both, is in linear light the sum of the two shadows, and
// brighter than either. The floor is a clear red, not a pink: the white light is about a fifth of
// its red, and the grey shadow, the floor's own green and blue, keeps three quarters of its
// lightness, so that its colour more than its darkness is what shows. (A grey with more green than
// the floor would be no shadow but paint.)
TEST(MeasuredFigures, ColouredShadowsAddUpToTheFloor)
{
    const QImage image = renderedPage(75);
    auto floor = [](QRgb c) { return qGreen(c) == qBlue(c) && qRed(c) > qGreen(c) + 60 && qGreen(c) > 40; };
    auto redOnly = [](QRgb c) { return qGreen(c) == qBlue(c) && qGreen(c) < 10 && qRed(c) > 100; };
    int floorPixels = 0, greyPixels = 0, redPixels = 0;
    const QRgb lit = commonest(image, floor, &floorPixels);
    // The grey shadow, not the darker grey of the surround round the floor.
    const QRgb grey = commonest(image, [](QRgb c) { return neutralGrey(c) && qRed(c) >= 80; }, &greyPixels);
    const QRgb red = commonest(image, redOnly, &redPixels);
    ASSERT_GT(floorPixels, 100000) << "no floor";
    ASSERT_GT(greyPixels, 10000) << "no grey shadow";
    ASSERT_GT(redPixels, 10000) << "no red shadow";
    EXPECT_NEAR(linear(qRed(lit)), linear(qRed(grey)) + linear(qRed(red)), 0.01) << "red";
    EXPECT_NEAR(linear(qGreen(lit)), linear(qGreen(grey)) + linear(qGreen(red)), 0.005) << "green";
    EXPECT_NEAR(linear(qBlue(lit)), linear(qBlue(grey)) + linear(qBlue(red)), 0.005) << "blue";
    EXPECT_LT(luminance(grey), luminance(lit));
    EXPECT_GT(lightness(grey), 0.74 * lightness(lit)) << "the grey shadow is too dark beside the floor";
    EXPECT_LT(lightness(grey), 0.8 * lightness(lit)) << "the floor is too pale a red";
    EXPECT_GT(qRed(lit) - qGreen(lit), 110) << "the floor reads pink, not red";
    EXPECT_LT(linear(qGreen(lit)) / linear(qRed(lit)), 0.21) << "too much white light in the floor";
    EXPECT_LT(luminance(red), luminance(lit));
}

// Page 75: the grey shadow ends, soft edge and all, at least half a unit (a twelfth of the floor's
// width) inside the floor, so that only red lies round it; and a wide dark surround runs round the
// floor, at least a quarter of a unit (a twenty-fourth of the floor's width) on every side, so that
// the page's white touches it nowhere and does not set the eye's white.
TEST(MeasuredFigures, ColouredShadowsLieWithinAFramedFloor)
{
    const QImage image = renderedPage(75);
    auto floor = [](QRgb c) { return qGreen(c) == qBlue(c) && qRed(c) > qGreen(c) + 60 && qGreen(c) > 40; };
    const QRgb lit = commonest(image, floor);
    // The floor's box, and the box of every pixel the grey shadow darkens (white light in full,
    // red light less than in full); the cylinder's side, which also shows such pixels, lies
    // well inside the shadow's box.
    QRect floorBox, shadowBox;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (lit & 0xFFFFFF))
                floorBox |= QRect(x, y, 1, 1);
    ASSERT_GT(floorBox.width(), 500) << "no floor";
    for (int y = floorBox.top(); y <= floorBox.bottom(); ++y)
        for (int x = floorBox.left(); x <= floorBox.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qGreen(c) == qGreen(lit) && qBlue(c) == qBlue(lit) && qRed(c) < qRed(lit) - 2)
                shadowBox |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(shadowBox.isEmpty()) << "no grey shadow";
    const int margin = floorBox.width() / 12;
    EXPECT_TRUE(floorBox.adjusted(margin, margin, -margin, -margin).contains(shadowBox))
        << "the grey shadow runs to the floor's edge: floor " << floorBox.left() << "," << floorBox.top() << " "
        << floorBox.width() << "x" << floorBox.height() << ", shadow " << shadowBox.left() << "," << shadowBox.top()
        << " " << shadowBox.width() << "x" << shadowBox.height();
    // Just outside the floor and a quarter of a unit out, on all four sides: dark and neutral.
    std::vector<QPoint> outside;
    for (const int out : {2, floorBox.width() / 24}) {
        for (int x = floorBox.left(); x <= floorBox.right(); x += 7)
            outside.insert(outside.end(), {QPoint(x, floorBox.top() - out), QPoint(x, floorBox.bottom() + out)});
        for (int y = floorBox.top(); y <= floorBox.bottom(); y += 7)
            outside.insert(outside.end(), {QPoint(floorBox.left() - out, y), QPoint(floorBox.right() + out, y)});
    }
    for (const QPoint p : outside) {
        const QRgb c = image.pixel(p);
        EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qGray(c) < 80)
            << "no dark surround at " << p.x() << "," << p.y();
        if (HasFailure())
            return;
    }
}

// Page 79: the blotch that fades differs from its grey field in hue alone: every pinkish pixel,
// from the blotch's edge to its middle, has the grey's luminance. And it is soft all round: its tint
// has faded into the grey (to within a level) a fifteenth of the field's width inside every edge of
// the field, so no edge cuts it off.
TEST(MeasuredFigures, TroxlerBlotchHasTheLuminanceOfItsField)
{
    const QImage image = renderedPage(79);
    int greyPixels = 0;
    const QRgb grey = commonest(image, neutralGrey, &greyPixels);
    ASSERT_GT(greyPixels, 100000) << "no grey field";
    int pink = 0, strongest = 0;
    // The figure: right of the text, below the heading, above "continúa".
    for (int y = image.height() / 5; y < image.height() * 9 / 10; ++y)
        for (int x = image.width() / 2; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) <= qGreen(c) + 8 || qBlue(c) < qGreen(c))
                continue;  // not the blotch
            ++pink;
            strongest = std::max(strongest, qRed(c) - qGreen(c));
            EXPECT_NEAR(luminance(c), luminance(grey), 0.02 * luminance(grey)) << x << "," << y;
            if (HasFailure())
                return;
        }
    EXPECT_GT(pink, 1000) << "no blotch";
    EXPECT_GT(strongest, 60) << "the blotch is too pale to see";
    QRect field;
    for (int y = image.height() / 5; y < image.height() * 9 / 10; ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == grey)
                field |= QRect(x, y, 1, 1);
    const QRect inner = field.adjusted(field.width() / 15, field.width() / 15, -field.width() / 15, -field.width() / 15);
    for (int y = field.top(); y <= field.bottom(); ++y)
        for (int x = field.left(); x <= field.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (!inner.contains(x, y) && qRed(c) > qGreen(c) + 1) {
                ADD_FAILURE() << "the blotch's tint reaches the edge of its field at " << x << "," << y;
                return;
            }
        }
}

// Page 31: concentric rings of tiles, each turned the same step further than the one inside it, so
// that the grey mortar circles read as one spiral.
TEST(MeasuredFigures, CircularCafeWallTurnsEveryRingByTheSameStep)
{
    const QImage image = renderedPage(31);
    const QRgb mortar = commonest(image, neutralGrey);
    // The centre: the mean of the mortar pixels, which lie on full circles.
    double sx = 0, sy = 0;
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == mortar)
                sx += x, sy += y, ++n;
    ASSERT_GT(n, 1000);
    const QPointF centre(sx / n, sy / n);
    // The mortar circles, outwards along a ray that runs between tiles of every ring alike.
    std::vector<double> circles;
    bool inside = false;
    double start = 0;
    for (double r = 1; centre.x() + r < image.width(); r += 0.25) {
        const bool grey = (image.pixel(int(centre.x() + r), int(centre.y())) & 0xFFFFFF) == mortar;
        if (grey && !inside)
            start = r;
        if (!grey && inside)
            circles.push_back((start + r) / 2);
        inside = grey;
    }
    ASSERT_GE(circles.size(), 5u) << "too few mortar circles";
    // The phase of the black and white tiles round the middle of each ring.
    std::vector<double> phase;
    int cycles = 0;
    for (size_t k = 0; k + 1 < circles.size(); ++k) {
        const double r = (circles[k] + circles[k + 1]) / 2;
        constexpr int samples = 4096;
        std::vector<double> v(samples);
        for (int i = 0; i < samples; ++i) {
            const double a = 2 * std::numbers::pi * i / samples;
            v[size_t(i)] = qGray(image.pixel(int(std::lround(centre.x() + r * std::cos(a))),
                                             int(std::lround(centre.y() + r * std::sin(a)))));
        }
        auto coefficient = [&](int f) {
            std::complex<double> sum = 0;
            for (int i = 0; i < samples; ++i)
                sum += v[size_t(i)] * std::polar(1.0, -2 * std::numbers::pi * f * i / samples);
            return sum;
        };
        if (k == 0) {  // the number of black and white pairs round a ring
            double strongest = 0;
            for (int f = 4; f <= 64; ++f)
                if (std::abs(coefficient(f)) > strongest)
                    strongest = std::abs(coefficient(f)), cycles = f;
        }
        phase.push_back(std::arg(coefficient(cycles)));
    }
    std::vector<double> steps;
    for (size_t k = 0; k + 1 < phase.size(); ++k)
        steps.push_back(std::remainder(phase[k + 1] - phase[k], 2 * std::numbers::pi));
    double mean = 0;
    for (double s : steps)
        mean += s / double(steps.size());
    EXPECT_GT(std::abs(mean), 0.5) << "the rings are not turned";
    for (size_t k = 0; k < steps.size(); ++k)
        EXPECT_NEAR(steps[k], mean, 0.15) << "ring " << k + 1 << " turns by another step than the others";
}

// Page 24: the cords of the Fraser spiral are true circles round one centre, however much they look
// like a spiral, and the chequer under them stops just outside the last one, so that no plain band
// frames the disc as a circle. Along rays in many directions, the cords (black and white, where the
// chequer is green and yellow) must lie at the same distances from the centre.
TEST(MeasuredFigures, FraserCordsAreConcentricCirclesWithTheChequerEndingAtTheLast)
{
    const QImage image = renderedPage(24);
    auto spread = [](QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}); };
    QRect chequer;  // below the title, above "continúa", right of the text
    for (int y = image.height() / 5; y < image.height() * 9 / 10; ++y)
        for (int x = image.width() / 3; x < image.width(); ++x)
            if (spread(image.pixel(x, y)) > 60)
                chequer |= QRect(x, y, 1, 1);
    ASSERT_GT(chequer.width(), 400) << "no chequer";
    EXPECT_NEAR(chequer.width(), chequer.height(), 3) << "the disc is not round";
    const QPointF centre = QRectF(chequer).center();
    const double edge = chequer.width() / 2.0;
    constexpr int kMeasured = 10;  // the outer cords, wide enough to find at this size
    std::vector<std::vector<double>> radii(kMeasured);
    for (int i = 0; i < 90; ++i) {
        const double a = 2 * std::numbers::pi * (i + 0.37) / 90;
        // The cords along the ray, outermost first, as runs of black and white; a seam between two
        // strands that lets a pixel of chequer through does not split a cord in two.
        std::vector<std::pair<double, double>> runs;
        bool inside = false;
        for (double r = edge; r > 0.2 * edge; r -= 0.25) {
            const QRgb c = image.pixel(int(centre.x() + r * std::cos(a)), int(centre.y() + r * std::sin(a)));
            const bool cord = spread(c) < 30 && qGray(c) < 250;
            if (cord && !inside) {
                if (!runs.empty() && runs.back().second - r < 3)
                    runs.back().second = r;
                else
                    runs.push_back({r, r});
            }
            if (cord)
                runs.back().second = r;
            inside = cord;
        }
        std::vector<double> found;
        for (const auto& [outer, inner] : runs)
            if (outer - inner >= 2)
                found.push_back((outer + inner) / 2);
        ASSERT_GE(found.size(), size_t(kMeasured)) << "too few cords along the ray at " << a << " radians";
        for (int k = 0; k < kMeasured; ++k)
            radii[size_t(k)].push_back(found[size_t(k)]);
    }
    for (int k = 0; k < kMeasured; ++k) {
        const auto [low, high] = std::minmax_element(radii[size_t(k)].begin(), radii[size_t(k)].end());
        EXPECT_LE(*high - *low, 3.0) << "cord " << k + 1 << " from the outside is no circle";
    }
    const double outermost = radii[0][0], next = radii[1][0];
    EXPECT_LT(edge - outermost, 0.4 * (outermost - next)) << "a wide band of chequer outside the last cord";
}

// Page 40: a Doric shaft tapers to 0.65 of its foot along a convex curve, the entasis, drawn
// exaggerated so that it shows: it is never wider than its foot (no Renaissance swelling), narrows
// all the way up to the capital, and its sides bow out well clear of a straight taper. The
// widths of a middle column, row by row, from its foot to its capital.
TEST(MeasuredFigures, ParthenonShaftsNarrowUpwardsAlongAConvexCurve)
{
    const QImage image = renderedPage(40);
    auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 250; };
    // The extent of the shape through (x, y) along its row.
    auto run = [&](int x, int y) {
        int left = x, right = x;
        while (left > 0 && ink(left - 1, y))
            --left;
        while (right + 1 < image.width() && ink(right + 1, y))
            ++right;
        return std::pair{left, right};
    };
    // The columns, where a row at 60 % of the page height crosses them left to right.
    const int row = image.height() * 6 / 10;
    std::vector<int> centres;
    for (int x = image.width() / 2; x < image.width(); ++x)
        if (ink(x, row)) {
            const auto [left, right] = run(x, row);
            if (right - left > 10 && right - left < 150)
                centres.push_back((left + right) / 2);
            x = right;
        }
    ASSERT_GE(centres.size(), 4u) << "no row of columns at the scan line";
    const int x = centres[centres.size() / 2];
    // Down to the foot and up to the capital: both end where the outline widens abruptly (the step
    // under the foot, the echinus over the shaft), which the shaft's gentle curve never does.
    auto widthAt = [&](int y) { const auto [l, r] = run(x, y); return r - l + 1; };
    int foot = row, top = row;
    while (foot + 1 < image.height() && ink(x, foot + 1) && widthAt(foot + 1) <= widthAt(foot - 3) + 2)
        ++foot;
    while (top > 0 && ink(x, top - 1) && widthAt(top - 1) <= widthAt(top + 3) + 2)
        --top;
    // Leave the outline's corners at both ends out of the measure.
    foot -= 3, top += 3;
    ASSERT_GT(foot - top, 100) << "the shaft is too short to measure";
    std::vector<double> widths;
    for (int y = foot; y >= top; --y)
        widths.push_back(widthAt(y));
    const double base = widths.front(), summit = widths.back();
    EXPECT_NEAR(summit / base, 0.65, 0.05) << "the shaft narrows to " << summit << " from " << base;
    // Never wider than its foot, and narrowing all the way up: the width a tenth of the shaft higher
    // up is never larger (a pixel allowed for the antialiased edges).
    const auto widest = std::max_element(widths.begin(), widths.end());
    EXPECT_LE(*widest, base + 1) << "the shaft swells to " << *widest << " at "
                                 << double(widest - widths.begin()) / double(widths.size()) << " of its height";
    const size_t tenth = widths.size() / 10;
    for (size_t i = 0; i + tenth < widths.size(); ++i)
        if (widths[i + tenth] > widths[i] + 1) {
            ADD_FAILURE() << "the shaft widens above " << i << " pixels up";
            break;
        }
    // Convex, and plainly so: somewhere up the shaft its sides together stand at least ten pixels
    // (and a seventh of the foot) outside a straight taper from the foot to the capital.
    double bulge = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        const double t = double(i) / double(widths.size() - 1);
        bulge = std::max(bulge, widths[i] - (base + (summit - base) * t));
    }
    EXPECT_GE(bulge, std::max(10.0, 0.15 * base)) << "the entasis shows only " << bulge << " pixels on a foot of " << base;
}

// Rubin's vase, on its own page and small on page 43: one outline on both sides of the middle, a
// goblet whose rim (the foreheads) is its widest part and whose stem runs from the noses, its
// narrowest, down to the chins, above the foot (necks and chests).
TEST(MeasuredFigures, RubinVaseIsASymmetricGobletWithItsStemFromTheNosesToTheChins)
{
    for (const int page : {46, 43}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const QImage image = renderedPage(page);
        auto black = [&](int x, int y) { return qGray(image.pixel(x, y)) < 10; };
        // The black field: the box of the pure black pixels (the cube's ink is a dark grey).
        QRect field;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (black(x, y))
                    field |= QRect(x, y, 1, 1);
        ASSERT_GT(field.height(), 200) << "no black field";
        // Row by row, the white between the two faces; the rows of the frame above the rim and
        // below the foot are black all across and no part of the vase.
        std::vector<double> widths, middles;
        for (int y = field.top() + 3; y <= field.bottom() - 3; ++y) {
            int left = field.left(), right = field.right();
            while (left < right && black(left + 1, y))
                ++left;
            while (right > left && black(right - 1, y))
                --right;
            if (right - left < 2)
                continue;
            widths.push_back(right - left);
            middles.push_back((left + right) / 2.0);
        }
        const auto [low, high] = std::minmax_element(middles.begin(), middles.end());
        EXPECT_LE(*high - *low, 2) << "the two profiles are not mirror images";
        const auto rows = double(widths.size());
        const auto widest = std::max_element(widths.begin(), widths.end());
        const auto narrowest = std::min_element(widths.begin(), widths.end());
        EXPECT_LT((widest - widths.begin()) / rows, 0.1) << "the widest part is not the rim";
        // The narrowest of the stem is where the noses nearly touch; lips and chins stay behind them.
        const double stem = (narrowest - widths.begin()) / rows;
        EXPECT_GT(stem, 0.35) << "the stem is above the noses";
        EXPECT_LT(stem, 0.5) << "the lips or the chins jut past the noses";
        const auto chins = std::min_element(widths.begin() + std::ptrdiff_t(0.55 * rows), widths.begin() + std::ptrdiff_t(0.8 * rows));
        EXPECT_GT(*chins, *narrowest + 4) << "the chins are hardly behind the noses";
        EXPECT_LT(*chins, *narrowest + 0.25 * (*widest - *narrowest)) << "the chins are too far back for a stem";
        EXPECT_GT(widths.back(), 1.6 * *narrowest) << "no foot under the stem";
    }
}

// Page 36: the board under the small squares is a true chequerboard: every line between two rows
// of tiles is horizontal and straight, at the same height in every column, the rows are of one
// height, and the small squares inside the tiles' corners stay at least 3 pixels wide at the
// reader's size (the page 632 pixels wide).
TEST(MeasuredFigures, TiltedSquaresLieOnAStraightChequerboard)
{
    const QImage image = renderedPage(36);
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    // The board: the dark pixels below the text (the lower half of the page holds only the board).
    QRect board;
    for (int y = image.height() / 2; y < image.height() * 9 / 10; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(x, y))
                board |= QRect(x, y, 1, 1);
    ASSERT_GT(board.width(), image.width() / 2) << "no board";
    // The board's top: up from the middle of the page while a row is dark over a quarter of the
    // board (the gap above it, under the text, is white).
    auto darkShare = [&](int y) {
        int n = 0;
        for (int x = board.left(); x <= board.right(); ++x)
            n += dark(x, y);
        return n;
    };
    int top = image.height() / 2;
    while (darkShare(top - 1) > board.width() / 4)
        --top;
    // The tiles' columns: the first dark run along a row just under the board's top edge gives a
    // tile's width (the small squares sit in corners, never in a tile's middle).
    const int probe = top + 2;
    int x0 = board.left();
    while (!dark(x0, probe + 1) && x0 < board.right())
        ++x0;
    int x1 = x0;
    while (dark(x1 + 1, probe + 1))
        ++x1;
    const double tile = x1 - x0 + 1;
    ASSERT_GT(tile, 20) << "tiles too small to measure";
    // Down the middle of every tile column: the heights where the colour flips between the board's
    // outline at the top and at the bottom.
    std::vector<std::vector<int>> edges;
    for (double x = x0 + tile / 2; x < board.right(); x += tile) {
        std::vector<int> flips;
        for (int y = top + 4; y <= board.bottom() - 3; ++y)
            if (dark(int(x), y) != dark(int(x), y - 1))
                flips.push_back(y);
        edges.push_back(flips);
    }
    ASSERT_GE(edges.size(), 12u) << "too few tile columns";
    for (size_t c = 1; c < edges.size(); ++c) {
        ASSERT_EQ(edges[c].size(), edges[0].size()) << "column " << c << " has another number of rows";
        for (size_t k = 0; k < edges[c].size(); ++k)
            EXPECT_NEAR(edges[c][k], edges[0][k], 1) << "line " << k << " is not straight at column " << c;
    }
    ASSERT_GE(edges[0].size(), 5u) << "too few rows";
    for (size_t k = 1; k < edges[0].size(); ++k)
        EXPECT_NEAR(edges[0][k] - edges[0][k - 1], tile, 2) << "row " << k << " is not a square tile high";
    // A small square: the light run inside the first dark tile, a little below its top edge.
    const int y = int(top + 0.15 * tile);
    int run = 0, longest = 0;
    for (int x = x0; x <= x1; ++x) {
        run = dark(x, y) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest * 632.0 / image.width(), 3) << "the small squares vanish at the reader's size";
}

// Page 47: the duck's bill, the rabbit's ears: the lower lobe is about three quarters as long as
// the upper one, both measured from the end of the slit between them.
TEST(MeasuredFigures, DuckRabbitLowerLobeIsThreeQuartersOfTheUpper)
{
    const QImage image = renderedPage(47);
    // The leftmost stroke of the outline on each row of the figure, right of the text column.
    std::vector<int> leftmost(image.height(), image.width());
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                leftmost[y] = x;
                break;
            }
    // The upper tip sticks out furthest; below it the outline draws back into the slit, then out
    // again to the lower tip, then back along the throat.
    const auto upper = std::min_element(leftmost.begin(), leftmost.end());
    ASSERT_LT(*upper, image.width()) << "no figure";
    auto it = upper;
    while (it + 1 != leftmost.end() && *(it + 1) >= *it)
        ++it;
    const auto slit = it;
    while (it + 1 != leftmost.end() && *(it + 1) <= *it)
        ++it;
    const auto lower = it;
    ASSERT_GT(*slit - *upper, 100) << "no slit between the lobes";
    const double ratio = double(*slit - *lower) / (*slit - *upper);
    EXPECT_GT(ratio, 0.68) << "the lower lobe is too short";
    EXPECT_LT(ratio, 0.82) << "the lower lobe is too long";
}

// Page 42: three figures side by side, each as tall as the others, so that none is too small for
// its illusion at the reader's size: the Poggendorff's strip, the Ponzo's rails and the café wall.
// The Ponzo's two red bars are of one length, and the oblique crosses the strip steeply.
TEST(MeasuredFigures, SummaryFiguresAreOfOneHeightAndTheirPartsMeasureAsTheTextSays)
{
    const QImage image = renderedPage(42);
    // The band under the text and above "continúa".
    const int y0 = image.height() * 52 / 100, y1 = image.height() * 90 / 100;
    auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 235; };
    const std::vector<QRect> figures = rendered::figuresSideBySide(image, y0, y1, ink, 50);
    ASSERT_EQ(figures.size(), 3u) << "three figures side by side";
    for (const QRect& box : figures)
        EXPECT_NEAR(box.height(), figures[1].height(), 0.04 * figures[1].height())
            << "a figure " << box.height() << " pixels tall beside one of " << figures[1].height();
    const int leftGap = figures[1].left() - figures[0].right(), rightGap = figures[2].left() - figures[1].right();
    EXPECT_NEAR(leftGap, rightGap, 0.2 * std::max(leftGap, rightGap)) << "the figures are unevenly spaced";
    // The red bars: the two runs of red down the middle of the Ponzo.
    std::vector<int> bars;
    const int mid = figures[1].center().x();
    for (int y = y0; y < y1; ++y)
        if (reddish(image.pixel(mid, y) & 0xFFFFFF)) {
            int left = mid, right = mid;
            while (reddish(image.pixel(left - 1, y) & 0xFFFFFF))
                --left;
            while (reddish(image.pixel(right + 1, y) & 0xFFFFFF))
                ++right;
            bars.push_back(right - left);
            while (y < y1 && reddish(image.pixel(mid, y) & 0xFFFFFF))
                ++y;
        }
    ASSERT_EQ(bars.size(), 2u) << "two red bars";
    EXPECT_NEAR(bars[0], bars[1], 2) << "the red bars differ in length";
    // The oblique: where it leaves the strip's box at the top and at the foot, about 35 degrees
    // from the vertical.
    const QRect& pogg = figures[0];
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 80; };
    auto across = [&](int y) {
        for (int x = pogg.right(); x >= pogg.left(); --x)
            if (dark(x, y))
                return x;
        return -1;
    };
    const int top = pogg.top() + pogg.height() / 10, foot = pogg.bottom() - pogg.height() / 10;
    ASSERT_GE(across(top), 0);
    const double degrees = std::atan2(across(top) - across(foot), foot - top) * 180 / std::numbers::pi;
    EXPECT_NEAR(degrees, 35, 3) << "the oblique crosses the strip at " << degrees << " degrees from the vertical";
}

// Page 38: the grey bars are straight, of one height, about two to three times as high as the gaps
// between them; within a gap all the wedges lie along one bar (black along it, points on the other),
// so that their slants add up instead of cancelling, and from one gap to the next they swap bars,
// so that neighbouring bars seem to draw together and apart.
TEST(MeasuredFigures, WedgeBarsAreStraightAndGapsLeanByTurns)
{
    const QImage image = renderedPage(38);
    auto grey = [&](int x, int y) { return std::abs(qGray(image.pixel(x, y)) - 0x8E) < 6; };
    auto black = [&](int x, int y) { return qGray(image.pixel(x, y)) < 40; };
    // The bars' extent down three columns, at a quarter, half and three quarters of their width.
    QRect bars;
    for (int y = image.height() / 3; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (grey(x, y))
                bars |= QRect(x, y, 1, 1);
    ASSERT_GT(bars.width(), 500) << "no bars";
    std::vector<std::vector<std::pair<int, int>>> columns;  // top and bottom of each bar, per column
    for (int i = 1; i <= 3; ++i) {
        const int x = bars.left() + bars.width() * i / 4;
        std::vector<std::pair<int, int>> spans;
        for (int y = bars.top(); y <= bars.bottom(); ++y)
            if (grey(x, y)) {
                const int first = y;
                while (y < bars.bottom() && grey(x, y + 1))
                    ++y;
                if (y - first > 10)
                    spans.push_back({first, y});
            }
        columns.push_back(spans);
    }
    ASSERT_EQ(columns[0].size(), 7u) << "seven bars";
    for (const auto& spans : columns)
        EXPECT_EQ(spans, columns[0]) << "a bar is not straight";
    const auto& spans = columns[0];
    for (size_t b = 0; b < spans.size(); ++b) {
        const int height = spans[b].second - spans[b].first + 1;
        EXPECT_NEAR(height, spans[0].second - spans[0].first + 1, 1) << "bar " << b << " has another height";
        if (b + 1 == spans.size())
            continue;
        const int gap = spans[b + 1].first - spans[b].second - 1;
        EXPECT_GE(height, 1.8 * gap) << "gap " << b << ": the bars are too thin for the wedges";
        EXPECT_LE(height, 3 * gap) << "gap " << b << ": the bars are too thick for the wedges";
        // Along the top and the bottom row of the gap: black along the bar the wedges lie on, little
        // along the other; the bar above in even gaps, the one below in odd gaps.
        int top = 0, bottom = 0;
        for (int x = bars.left(); x <= bars.right(); ++x) {
            top += black(x, spans[b].second + 2);
            bottom += black(x, spans[b + 1].first - 2);
        }
        if (b % 2 == 0)
            EXPECT_GT(top, 5 * bottom + 50) << "gap " << b << ": its wedges do not lie along the bar above";
        else
            EXPECT_GT(bottom, 5 * top + 50) << "gap " << b << ": its wedges do not lie along the bar below";
    }
}

// Page 48: neither colour is favoured as figure or ground: inside the frame, black and white
// arrows cover the same area (to within a hundredth), as many rows of each.
TEST(MeasuredFigures, ArrowMosaicIsHalfBlackHalfWhite)
{
    const QImage page = renderedPage(48);
    // The mosaic is the only pure black on the page (the text is a dark grey).
    QRect frame;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 8)
                frame |= QRect(x, y, 1, 1);
    ASSERT_GT(frame.width(), 1000);
    ASSERT_GT(frame.height(), 300);
    const QRect inside = frame.adjusted(4, 4, -4, -4);
    double black = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            black += 1 - qGray(page.pixel(x, y)) / 255.0;
    EXPECT_NEAR(black / (double(inside.width()) * inside.height()), 0.5, 0.01);
}

}  // namespace
