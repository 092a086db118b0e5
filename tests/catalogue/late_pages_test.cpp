// Rendered checks of pages 88 to 117: the drawings are played as the program plays them, stretched
// over a picture of the reader's aspect, and what the illusion depends on is measured in pixels.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "rendered_page.h"
#include "assets/drawings.h"
#include "assets/layout.h"
#include "metafile/wmf.h"

namespace {

using rendered::pageName;

// The page as the export shows it: 1920 x 1349, the picture box's proportions.
QImage rendered(int n, QSize size = QSize(1920, 1349)) { return rendered::page(n, size); }

bool near(QRgb c, QColor want, int tolerance)
{
    return std::abs(qRed(c) - want.red()) <= tolerance && std::abs(qGreen(c) - want.green()) <= tolerance &&
           std::abs(qBlue(c) - want.blue()) <= tolerance;
}

// The bounding box of the pixels within `area` that `match` accepts.
QRect inkBox(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match)
{
    QRect box;
    const QRect a = area.intersected(image.rect());
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            if (match(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// The connected areas of pixels that `match` accepts, largest first, as bounding boxes and sizes.
struct Blob {
    QRect box;
    int pixels = 0;
};
std::vector<Blob> blobs(const QImage& image, const std::function<bool(QRgb)>& match)
{
    std::vector<Blob> out;
    std::vector<char> seen(size_t(image.width()) * size_t(image.height()), 0);
    auto index = [&](int x, int y) { return size_t(y) * size_t(image.width()) + size_t(x); };
    std::vector<QPoint> stack;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[index(x, y)] || !match(image.pixel(x, y)))
                continue;
            Blob b;
            stack.assign(1, QPoint(x, y));
            seen[index(x, y)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                b.box = b.box.united(QRect(p, QSize(1, 1)));
                ++b.pixels;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (image.rect().contains(q) && !seen[index(q.x(), q.y())] && match(image.pixel(q))) {
                        seen[index(q.x(), q.y())] = 1;
                        stack.push_back(q);
                    }
                }
            }
            out.push_back(b);
        }
    std::sort(out.begin(), out.end(), [](const Blob& a, const Blob& b) { return a.pixels > b.pixels; });
    return out;
}

// Page 102: the two people of the Ames room are one figure, the same colour and shape, standing on
// the same line; the one in the far corner, twice as far away, is half as tall and half as wide.
TEST(LatePages, AmesRoomPeopleAreOneFigureAtTwoDistances)
{
    const QImage page = rendered(102);
    const std::vector<Blob> people = blobs(page, [](QRgb p) { return near(p, QColor(0x1F, 0x5E, 0x8C), 6); });
    ASSERT_GE(people.size(), 2u);
    const Blob& giant = people[0];
    const Blob& dwarf = people[1];
    EXPECT_LT(dwarf.box.right(), giant.box.left()) << "the small one stands in the left corner";
    EXPECT_NEAR(double(giant.box.height()) / dwarf.box.height(), 2.0, 0.08);
    EXPECT_NEAR(double(giant.box.width()) / dwarf.box.width(), 2.0, 0.1);
    EXPECT_NEAR(double(giant.pixels) / dwarf.pixels, 4.0, 0.3);  // the same shape, scaled
    EXPECT_LE(std::abs(giant.box.bottom() - dwarf.box.bottom()), 2) << "both stand where the back wall meets the floor";
    EXPECT_GT(giant.box.height(), 250) << "a figure that reads at the reader's size";
    // The plan at the lower left reads too: two fifths of the page high, its believed room in dark
    // dashes, and it stays well clear of the page's lower edge (its label "mirilla" hangs below it).
    const QRect plan = inkBox(page, QRect(0, 600, 700, 749), [](QRgb p) { return near(p, QColor(0x40, 0x34, 0x28), 8); });
    EXPECT_GT(plan.height(), 1349 * 2 / 5) << "plan " << plan.height() << " px high";
    EXPECT_LT(plan.bottom(), 1349 - 80) << "plan ends " << 1349 - plan.bottom() << " px above the edge";
    EXPECT_FALSE(inkBox(page, plan, [](QRgb p) { return near(p, QColor(0x5A, 0x4E, 0x40), 8); }).isEmpty());
    // A line of white (15 pixels at the reader's size) between the last line of text and the plan.
    const QRect text = inkBox(page, QRect(plan.left(), 300, plan.width(), plan.top() - 300),
                              [](QRgb p) { return near(p, Qt::black, 40); });
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(plan.top() - text.bottom(), 45) << "the plan starts " << plan.top() - text.bottom() << " px under the text";
}

// Page 93: the yellow dots stay inside their red panels; none sticks out over the white page.
TEST(LatePages, Page93DotsStayInsideTheirPanels)
{
    const QImage page = rendered(93);
    const QRect below(0, 600, 1920, 749);  // under the text
    const QRect red = inkBox(page, below, [](QRgb p) { return near(p, QColor(0xE8, 0x22, 0x1A), 30); });
    const QRect yellow = inkBox(page, below, [](QRgb p) { return near(p, QColor(0xFF, 0xD8, 0x1A), 30); });
    ASSERT_FALSE(red.isEmpty());
    ASSERT_FALSE(yellow.isEmpty());
    EXPECT_TRUE(red.adjusted(-1, -1, 1, 1).contains(yellow)) << "red panels " << red.left() << "," << red.top() << " "
                                                             << red.width() << "x" << red.height() << "; yellow dots "
                                                             << yellow.left() << "," << yellow.top() << " "
                                                             << yellow.width() << "x" << yellow.height();
}

// Page 104: the two ring pictures stand one above the other, although the boxes of the live
// pictures lie 60 twips apart across.
TEST(LatePages, Page104RingsAreAligned)
{
    const QImage page = rendered(104);
    const auto olive = [](QRgb p) { return near(p, QColor(166, 162, 0), 12); };
    const QRect upper = inkBox(page, QRect(0, 0, 1920, 700), olive);
    const QRect lower = inkBox(page, QRect(0, 700, 1920, 649), olive);
    ASSERT_FALSE(upper.isEmpty());
    ASSERT_FALSE(lower.isEmpty());
    EXPECT_LE(std::abs(upper.left() - lower.left()), 1);
    EXPECT_LE(std::abs(upper.right() - lower.right()), 1);
}

// Page 110: both panels are page 109's stripe field in small: its 4320 x 3000 proportions, eleven
// equal bands (six black, black at top and bottom, five white) and its red square, 372 twips, 1920
// from the field's left and 1800 from its top.
TEST(LatePages, Page110PanelsAreThoseOfPage109)
{
    const QImage page = rendered(110);
    const QRect below(0, 600, 1920, 749);  // under the text
    std::vector<Blob> bands = blobs(page.copy(below), [](QRgb p) { return near(p, Qt::black, 24); });
    const std::vector<Blob> squares = blobs(page.copy(below), [](QRgb p) { return near(p, Qt::red, 24); });
    ASSERT_GE(squares.size(), 2u);
    bands.erase(std::remove_if(bands.begin(), bands.end(), [](const Blob& b) { return b.box.width() < 300; }), bands.end());
    ASSERT_EQ(bands.size(), 12u) << "six black bands in each panel";
    for (int panel = 0; panel < 2; ++panel) {
        SCOPED_TRACE(panel == 0 ? "left panel" : "right panel");
        std::vector<QRect> own;
        for (const Blob& b : bands)
            if ((b.box.center().x() < 960) == (panel == 0))
                own.push_back(b.box);
        ASSERT_EQ(own.size(), 6u);
        std::sort(own.begin(), own.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        const QRect field = own.front().united(own.back());
        const double band = (field.height()) / 11.0;
        for (std::size_t i = 0; i < own.size(); ++i) {
            EXPECT_NEAR(own[i].height(), band, 1.5) << "black band " << i;
            EXPECT_NEAR(own[i].top() - field.top(), 2 * i * band, 1.5) << "black band " << i;
            EXPECT_EQ(own[i].left(), field.left());
            EXPECT_EQ(own[i].right(), field.right());
        }
        EXPECT_NEAR(double(field.width()) / field.height(), 4320.0 / 3000, 0.02);
        const QRect red = (squares[0].box.center().x() < 960) == (panel == 0) ? squares[0].box : squares[1].box;
        EXPECT_NEAR(double(red.left() - field.left()) / field.width(), 1920.0 / 4320, 0.01);
        EXPECT_NEAR(double(red.top() - field.top()) / field.height(), 1800.0 / 3000, 0.01);
        EXPECT_NEAR(double(red.width()) / field.width(), 372.0 / 4320, 0.01);
        EXPECT_NEAR(red.width(), red.height(), 1.5);
    }
}

// Page 115's drawing has a box and a window of its own, yet its heading, title and "continúa" land
// where page 114 has them: turning the page, nothing jumps.
TEST(LatePages, Page115LandsWherePage114Does)
{
    const QImage a = rendered(114), b = rendered(115);
    const QColor headingRed(0xA3, 0x12, 0x1E), titleBlue(0x1A, 0x3A, 0x78);
    const struct {
        const char* what;
        QRect area;  // where to look, in pixels of the 1920 x 1349 picture
        QColor color;
        bool sameText;  // the same words on both pages: the whole box must match, else its top-left corner
    } cases[] = {
        {"heading", {0, 0, 1920, 220}, headingRed, true},
        {"title", {0, 220, 1920, 100}, titleBlue, false},
        {"continúa", {1400, 1240, 520, 109}, headingRed, true},
    };
    for (const auto& c : cases) {
        const auto match = [&](QRgb p) { return near(p, c.color, 40); };
        const QRect inA = inkBox(a, c.area, match), inB = inkBox(b, c.area, match);
        ASSERT_FALSE(inA.isEmpty()) << c.what << " missing on page 114";
        ASSERT_FALSE(inB.isEmpty()) << c.what << " missing on page 115";
        EXPECT_LE(std::abs(inA.left() - inB.left()), 2) << c.what;
        EXPECT_LE(std::abs(inA.top() - inB.top()), 2) << c.what;
        if (c.sameText) {
            EXPECT_LE(std::abs(inA.right() - inB.right()), 2) << c.what;
            EXPECT_LE(std::abs(inA.bottom() - inB.bottom()), 2) << c.what;
        }
    }
}

// Page 117: each afterimage lies on the face of its surface that looks at the eye, and both fill the
// same cone of sight: their heights grow with their distance from the pupil.
TEST(LatePages, Page117AfterimagesFillOneConeOnTheNearFaces)
{
    const QImage page = rendered(117);
    const auto afterimage = [](QRgb p) { return near(p, QColor(0x30, 0xB0, 0xB0), 8); };
    const std::vector<Blob> images = blobs(page, afterimage);
    ASSERT_GE(images.size(), 2u);
    const Blob& wallImage = images[0];
    const Blob& handImage = images[1];
    const QRect hand = inkBox(page, QRect(0, 850, 1920, 499), [](QRgb p) { return near(p, QColor(0xC0, 0x9A, 0x70), 6); });
    const QRect wall = inkBox(page, QRect(0, 700, 1920, 649), [](QRgb p) { return near(p, QColor(0x8A, 0x7A, 0x66), 6); });
    // The pupil: the largest dark spot left of the hand, on the afterimages' level.
    const QRect eyeArea(hand.left() - 450, handImage.box.center().y() - 60, 400, 120);
    const std::vector<Blob> dark = blobs(page.copy(eyeArea), [](QRgb p) { return qGray(p) < 60; });
    ASSERT_FALSE(dark.empty());
    const QRect pupil = dark.front().box.translated(eyeArea.topLeft());
    ASSERT_FALSE(hand.isEmpty());
    ASSERT_FALSE(wall.isEmpty());
    EXPECT_LE(handImage.box.right(), hand.left() + 1) << "the small afterimage lies on the eye's side of the hand";
    EXPECT_LE(wallImage.box.right(), wall.left() + 1) << "the large one on the near face of the wall";
    EXPECT_GE(handImage.box.right(), hand.left() - 2) << "touching the hand";
    const double eye = pupil.center().x();
    const double nearSlope = handImage.box.height() / (handImage.box.center().x() - eye);
    const double farSlope = wallImage.box.height() / (wallImage.box.center().x() - eye);
    EXPECT_NEAR(nearSlope / farSlope, 1.0, 0.06) << "one cone of sight for both";
    EXPECT_GT(double(wallImage.box.height()) / handImage.box.height(), 3.0);
}

// The texture of a patch of page 92's bark: how much of it each bark colour covers, and how long
// runs of one colour last across and down (the blotches' size and shape).
struct Texture {
    double share[4] = {};
    double runAcross = 0, runDown = 0;
};
Texture textureOf(const QImage& page, const QRect& patch)
{
    const QColor bark[] = {QColor(0x6B, 0x5A, 0x45), QColor(0x8C, 0x7A, 0x60), QColor(0xA8, 0x98, 0x7C), QColor(0x4E, 0x42, 0x34)};
    const auto colourAt = [&](int x, int y) {
        for (int i = 0; i < 4; ++i)
            if (near(page.pixel(x, y), bark[i], 10))
                return i;
        return -1;  // an antialiased edge
    };
    Texture t;
    int counted = 0, runs[2] = {}, changes[2] = {};
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x) {
            const int c = colourAt(x, y);
            if (c >= 0) {
                t.share[c] += 1;
                ++counted;
            }
            ++runs[0], ++runs[1];
            if (x > patch.left() && colourAt(x - 1, y) != c)
                ++changes[0];
            if (y > patch.top() && colourAt(x, y - 1) != c)
                ++changes[1];
        }
    for (double& s : t.share)
        s /= std::max(counted, 1);
    t.runAcross = double(runs[0]) / std::max(changes[0], 1);
    t.runDown = double(runs[1]) / std::max(changes[1], 1);
    return t;
}

// Page 92: the moth on the bark has the bark's own texture: its colours cover the same shares, and
// its blotches are as large and as round (runs of one colour as long across and down) as the bark's
// around it, so only its outline, which the blotches break, could give it away.
TEST(LatePages, Page92MothHasTheBarksTexture)
{
    const QImage page = rendered(92);
    const QRect sky = inkBox(page, QRect(0, 600, 1920, 749), [](QRgb p) { return near(p, QColor(0xD8, 0xE6, 0xF0), 4); });
    ASSERT_GT(sky.width(), 200) << sky.x() << "," << sky.y() << " " << sky.width() << "x" << sky.height();
    const double unit = sky.width() / 3.4;  // the sky panel is 3.4 units across
    // The hidden moth's middle: 6.5 units right of the sky's and 0.35 lower; its wings' core, where
    // every pixel is moth, spans 1.7 x 0.75 units.
    const QPoint moth = sky.center() + QPoint(int(6.5 * unit), int(0.35 * unit));
    const QSize core(int(1.7 * unit), int(0.75 * unit));
    const QRect onMoth(moth - QPoint(core.width() / 2, core.height() / 2), core);
    // The bark: a wide stretch of the trunk left of the moth, 3.4 x 3.4 units.
    const QRect bark(sky.right() + int(0.5 * unit), sky.top() + int(0.2 * unit), int(3.4 * unit), int(3.4 * unit));
    const Texture m = textureOf(page, onMoth), t = textureOf(page, bark);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(m.share[i], t.share[i], 0.07) << "colour " << i;
    EXPECT_NEAR(m.runAcross / t.runAcross, 1.0, 0.2) << "the blotches' width";
    EXPECT_NEAR(m.runDown / t.runDown, 1.0, 0.2) << "the blotches' height";
}

// Page 92: the moth's wings mirror each other in part, as a real moth's do: enough for a patient eye
// to find it on the bark (far more than the bark mirrors itself about any line), not a plain mirror
// image that would give it away at a glance. Its body down the middle is as spotted as the bark,
// not a plain stripe.
TEST(LatePages, Page92MothIsPartlySymmetricAndSpottedAllOver)
{
    const QImage page = rendered(92);
    const QColor skyColour(0xD8, 0xE6, 0xF0), ground(0x8C, 0x7A, 0x60);
    const QRect sky = inkBox(page, QRect(0, 600, 1920, 749), [&](QRgb p) { return near(p, skyColour, 4); });
    ASSERT_GT(sky.width(), 200);
    const double unit = sky.width() / 3.4;
    const QPoint axis = sky.center();
    // The share of points of the wings' span, 0.3 to 1.2 units either side of `centre`, whose mirror
    // images across the vertical through `centre` match them in colour (where `counts` takes both).
    const auto mirrored = [&](QPoint centre, const std::function<bool(QPoint)>& counts) {
        int pairs = 0, matching = 0;
        for (int y = centre.y() - int(0.5 * unit); y <= centre.y() + int(0.5 * unit); y += 3)
            for (int dx = int(0.3 * unit); dx <= int(1.2 * unit); dx += 3) {
                const QPoint r(centre.x() + dx, y), l(centre.x() - dx, y);
                if (!counts(r) || !counts(l))
                    continue;
                ++pairs;
                matching += near(page.pixel(r), QColor(page.pixel(l)), 12);
            }
        EXPECT_GT(pairs, 500);
        return double(matching) / std::max(pairs, 1);
    };
    const double moth = mirrored(axis, [&](QPoint p) { return !near(page.pixel(p), skyColour, 40); });
    // The bark about verticals through a stretch left of the hidden moth.
    double bark = 0;
    for (const double at : {1.8, 2.6, 3.4})
        bark = std::max(bark, mirrored(axis + QPoint(int(at * unit), -int(0.6 * unit)), [](QPoint) { return true; }));
    EXPECT_GT(moth, bark + 0.15) << "the wings mirror each other in part";
    EXPECT_LT(moth, 0.85) << "the wings' blotches are not all mirrored";
    // The body, from the thorax to the tip of the abdomen: how much of it is the plain ground.
    int body = 0, plain = 0;
    for (int y = axis.y() - int(0.45 * unit); y <= axis.y() + int(0.85 * unit); ++y)
        for (int x = axis.x() - int(0.05 * unit); x <= axis.x() + int(0.05 * unit); ++x) {
            ++body;
            plain += near(page.pixel(x, y), ground, 6);
        }
    const QRect barkPatch(sky.right() + int(0.5 * unit), sky.top() + int(0.2 * unit), int(3.4 * unit), int(3.4 * unit));
    const double barkPlain = textureOf(page, barkPatch).share[1];
    EXPECT_LT(double(plain) / body, barkPlain + 0.15) << "the body carries blotches as the bark does";
}

// The lengths of the whole runs of dark and of light pixels met from `from` in steps of `step`
// within `box` (the first and the last run, which the box may cut, are left out).
std::vector<int> runs(const QImage& image, QPoint from, QPoint step, const QRect& box)
{
    std::vector<int> out;
    bool dark = qGray(image.pixel(from)) < 128;
    int length = 0;
    for (QPoint p = from; box.contains(p); p += step) {
        const bool d = qGray(image.pixel(p)) < 128;
        if (d != dark) {
            out.push_back(length);
            dark = d, length = 0;
        }
        ++length;
    }
    if (!out.empty())
        out.erase(out.begin());
    return out;
}

// Page 90: every flower stands well inside its panel (0.2 of the panel's 5.3 units at least), and at
// dusk the yellow hearts, which the rods still catch, are lighter than the blue petals around them.
TEST(LatePages, Page90FlowersStayInsideAndDuskHeartsOutshineTheBlues)
{
    const QImage page = rendered(90);
    const struct {
        const char* panel;
        QColor leaves, red, blue;
    } panels[] = {
        {"day", QColor(0x2E, 0x6B, 0x2E), QColor(0xE0, 0x1E, 0x1E), QColor(0x2A, 0x44, 0xD8)},
        {"dusk", QColor(0x24, 0x34, 0x2C), QColor(0x24, 0x16, 0x18), QColor(0x3C, 0x4A, 0x7A)},
    };
    for (const auto& c : panels) {
        SCOPED_TRACE(c.panel);
        const QRect box = inkBox(page, page.rect(), [&](QRgb p) { return near(p, c.leaves, 3); });
        ASSERT_GT(box.width(), 500);
        const QImage panel = page.copy(box);
        const double margin = 0.2 * box.width() / 5.3;
        for (const QColor& petals : {c.red, c.blue}) {
            const std::vector<Blob> flowers = blobs(panel, [&](QRgb p) { return near(p, petals, 6); });
            ASSERT_GE(flowers.size(), 3u);
            for (size_t i = 0; i < 3; ++i) {
                const QRect f = flowers[i].box;
                const int gap = std::min({f.left(), f.top(), panel.width() - 1 - f.right(), panel.height() - 1 - f.bottom()});
                EXPECT_GE(gap, margin) << "a flower at " << f.center().x() << ", " << f.center().y() << " touches the edge";
                if (petals == c.blue && c.panel == std::string("dusk"))
                    EXPECT_GT(qGray(panel.pixel(f.center())), qGray(petals.rgb()) + 10) << "the heart is no lighter than the petals";
            }
        }
    }
}

// Page 114: the lamp is a disc of the screen's own white, large enough at the reader's size to
// leave an afterimage (about 65 of its 632 pixels across).
TEST(LatePages, Page114BulbIsALargePureWhiteDisc)
{
    const QImage page = rendered(114);
    const std::vector<Blob> white = blobs(page.copy(960, 300, 960, 900), [](QRgb p) { return p == qRgb(255, 255, 255); });
    // The bulb: the white blob that is not the page, its top hidden a little by the socket.
    const auto bulb = std::find_if(white.begin(), white.end(), [](const Blob& b) {
        return b.box.height() <= b.box.width() && b.box.height() > 0.8 * b.box.width() &&
               b.pixels > 0.7 * b.box.width() * b.box.height();
    });
    ASSERT_NE(bulb, white.end()) << "no round white bulb";
    EXPECT_GT(bulb->box.width() * 632.0 / 1920, 55) << bulb->box.width() << " px across";
    // The night round it: no page white within three and a half radii of the bulb's middle, so that
    // the bulb is the only bright thing in sight.
    const QRect bulbBox = bulb->box.translated(960, 300);
    const int reach = int(3.5 * bulbBox.width() / 2);
    const QRect around = QRect(bulbBox.center() - QPoint(reach, reach), QSize(2 * reach, 2 * reach)).intersected(page.rect());
    int pageWhite = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            pageWhite += !bulbBox.adjusted(-2, -2, 2, 2).contains(x, y) && page.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_EQ(pageWhite, 0) << "page white near the bulb";
    // The night reaches down to just above "continúa": 12 to 16 pixels above its letters at the
    // reader's size, measured in the column through their middle.
    const QRect continua = inkBox(page, QRect(1400, 1200, 520, 149), [](QRgb p) { return near(p, QColor(0xA3, 0x12, 0x1E), 40); });
    ASSERT_FALSE(continua.isEmpty());
    int y = continua.top();
    while (y > 0 && qGray(page.pixel(continua.center().x(), y)) > 60)
        --y;
    const double gap = (continua.top() - y) * 632.0 / 1920;
    EXPECT_GE(gap, 12);
    EXPECT_LE(gap, 16);
}

// Page 96: the two emblems stand side by side with one top and one bottom, and the corridor's back
// wall is its mouth shrunk about the mouth's centre, so that its edges meet in one vanishing point.
TEST(LatePages, Page96EmblemsAlignAndTheCorridorHasOneVanishingPoint)
{
    const QImage page = rendered(96);
    const QRect ouchi = inkBox(page, QRect(0, 500, 960, 849), [](QRgb p) { return near(p, QColor(0x9A, 0x9A, 0x9A), 6); });
    const QRect mouth = inkBox(page, QRect(960, 500, 960, 849), [](QRgb p) {
        return near(p, QColor(0xEE, 0xEA, 0xE0), 6) || near(p, QColor(0xC9, 0xBF, 0xAE), 6);  // walls or floor
    });
    ASSERT_GT(ouchi.height(), 300);
    ASSERT_GT(mouth.height(), 300);
    EXPECT_LE(std::abs(ouchi.top() - mouth.top()), 2);
    EXPECT_LE(std::abs(ouchi.bottom() - mouth.bottom()), 2);
    // The back wall: bounded by its outline across the mouth's middle row and down its middle
    // column, where the floor begins under it.
    const QPoint c = mouth.center();
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 200; };  // the outline, however thin
    int left = c.x(), right = c.x(), top = c.y();
    while (left > mouth.left() && !dark(left, c.y()))
        --left;
    while (right < mouth.right() && !dark(right, c.y()))
        ++right;
    while (top > mouth.top() && !dark(c.x(), top))
        --top;
    int bottom = c.y();
    while (bottom < mouth.bottom() && near(page.pixel(c.x(), bottom), QColor(0xEE, 0xEA, 0xE0), 6))
        ++bottom;
    const QRectF back(QPointF(left, top), QPointF(right, bottom));
    ASSERT_GT(back.width(), 50);
    EXPECT_NEAR(back.center().x(), c.x(), 3);
    EXPECT_NEAR(back.center().y(), c.y(), 3);
    EXPECT_NEAR(back.width() / back.height(), double(mouth.width()) / mouth.height(), 0.05);
}

// Page 94: away from the swelling, the board is flat and its squares are square: the runs along
// its top row are as long as those down its left column.
TEST(LatePages, Page94FlatSquaresAreSquare)
{
    const QImage page = rendered(94);
    const QRect board = inkBox(page, QRect(960, 300, 960, 1049), [](QRgb p) { return qGray(p) < 40; });
    ASSERT_GT(board.width(), 600);
    const std::vector<int> across = runs(page, board.topLeft() + QPoint(0, 6), {1, 0}, board);
    const std::vector<int> down = runs(page, board.topLeft() + QPoint(6, 0), {0, 1}, board);
    ASSERT_EQ(across.size(), 14u) << "16 squares in the top row";
    ASSERT_EQ(down.size(), 12u) << "14 squares in the left column";
    const double width = double(std::accumulate(across.begin(), across.end(), 0)) / across.size();
    const double height = double(std::accumulate(down.begin(), down.end(), 0)) / down.size();
    EXPECT_NEAR(width / height, 1.0, 0.02) << width << " x " << height << " px";
    EXPECT_GT(height, 40) << "squares that read at the reader's size";
}


// Pages 96 and 101: Ouchi's field sits in a grey frame and is cut to whole rows: down a column of
// the field, the first and the last run of black or white are as tall as the rows between them.
TEST(LatePages, OuchiFieldsAreFramedAndCutToWholeRows)
{
    for (const int n : {96, 101}) {
        SCOPED_TRACE(n);
        const QImage page = rendered(n);
        const std::vector<Blob> grey = blobs(page, [](QRgb p) { return near(p, QColor(0x9A, 0x9A, 0x9A), 3); });
        ASSERT_FALSE(grey.empty());
        const QRect frame = grey.front().box;
        ASSERT_GT(frame.width(), 400) << "a frame around the field";
        // The frame's width: grey pixels from its left edge inwards, at mid-height.
        int t = 0;
        while (near(page.pixel(frame.left() + t, frame.center().y()), QColor(0x9A, 0x9A, 0x9A), 3))
            ++t;
        ASSERT_GT(t, 4);
        const int x = frame.left() + t + frame.width() / 30;  // left of the disc
        std::vector<int> lengths;
        bool dark = qGray(page.pixel(x, frame.top() + t + 1)) < 128;
        int length = 0;
        for (int y = frame.top() + t + 1; y < frame.bottom() - t; ++y) {
            const bool d = qGray(page.pixel(x, y)) < 128;
            if (d != dark) {
                lengths.push_back(length);
                dark = d, length = 0;
            }
            ++length;
        }
        lengths.push_back(length);
        ASSERT_GT(lengths.size(), 20u);
        std::vector<int> sorted = lengths;
        std::sort(sorted.begin(), sorted.end());
        const double row = sorted[sorted.size() / 2];
        EXPECT_NEAR(lengths.front() / row, 1.0, 0.25) << "the top row is whole";
        EXPECT_NEAR(lengths.back() / row, 1.0, 0.25) << "the bottom row is whole";
    }
}

// Pages whose figure spans the width over "continúa": the figure ends at least 40 pixels (at full
// size) above the word's top, so that the word does not read as the figure's caption.
TEST(LatePages, FiguresEndWellAboveContinua)
{
    for (const int n : {90, 93, 100, 111}) {
        SCOPED_TRACE(n);
        const QImage page = rendered(n);
        const QRect word = inkBox(page, QRect(1400, 1100, 520, 249),
                                  [](QRgb p) { return near(p, assets::style::continua.color, 40); });
        ASSERT_FALSE(word.isEmpty());
        // The lowest row with ink above the word, past the word's own soft top edge.
        int bottom = word.top() - 3;
        const auto blank = [&](int y) {
            for (int x = 0; x < page.width(); ++x)
                if (!near(page.pixel(x, y), Qt::white, 8))
                    return false;
            return true;
        };
        while (bottom > 900 && blank(bottom))
            --bottom;
        EXPECT_GE(word.top() - 1 - bottom, 40) << "the figure ends at y " << bottom << ", \"continúa\" starts at " << word.top();
    }
}

}  // namespace
