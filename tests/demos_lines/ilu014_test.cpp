// Page 14: `linea` lengthened by `alargar`, the blue comparison lines, and how `linea` sits on the
// figure of the page drawing.

#include "demos/lines/ilu014.h"
#include "page_fixture.h"
#include "shell/zoom.h"

#include <QPainter>
#include <set>

using shell::DrawOp;

namespace {

class Ilu014Test : public LivePageTest {
protected:
    void SetUp() override {
        LivePageTest::SetUp();
        s = &show("ilu014");
    }
    shell::LineControl& linea() { return s->line("linea"); }
    shell::PictureBox& picture1() { return s->pictureBox("Picture1"); }
    void expectLinea(float x1, float x2) {
        EXPECT_EQ(linea().x1(), x1);
        EXPECT_EQ(linea().x2(), x2);
        EXPECT_EQ(linea().y1(), 4640.0f);
        EXPECT_EQ(linea().y2(), 4640.0f);
    }
    // The blue comparison lines drawn so far, as their x.
    std::vector<double> comparisonLines() {
        std::vector<double> xs;
        for (const DrawOp& op : ops(picture1(), DrawOp::Line)) {
            EXPECT_EQ(op.a.x(), op.b.x());
            EXPECT_EQ(op.a.y(), 4640);
            EXPECT_EQ(op.b.y(), 3500);
            EXPECT_EQ(op.colour, shell::kBlue);
            EXPECT_EQ(op.width, 1);
            xs.push_back(op.a.x());
        }
        return xs;
    }

    shell::Screen* s = nullptr;
};

TEST_F(Ilu014Test, AlargarLengthensLineaAtBothEnds) {
    expectLinea(1870, 2150);
    struct Case {
        int value;
        float x1, x2;
    };
    for (const Case c : {Case{200, 1670, 2350}, Case{1, 1869, 2151}, Case{57, 1813, 2207}, Case{0, 1870, 2150}}) {
        SCOPED_TRACE(c.value);
        s->scrollBar("alargar").setValue16(c.value);
        expectLinea(c.x1, c.x2);
    }
    s->scrollBar("alargar").triggerAction(QAbstractSlider::SliderSingleStepAdd);  // one arrow click
    expectLinea(1869, 2151);
}

TEST_F(Ilu014Test, CompararDrawsBlueLinesThatStay) {
    s->button("comparar").click();
    EXPECT_EQ(comparisonLines(), (std::vector<double>{1870, 2150}));
    s->scrollBar("alargar").setValue16(200);
    s->button("comparar").click();
    s->button("comparar").click();  // the same pair over itself
    EXPECT_EQ(comparisonLines(), (std::vector<double>{1870, 2150, 1670, 2350, 1670, 2350}));

    s->scrollBar("alargar").setValue16(0);
    expectLinea(1870, 2150);
    EXPECT_TRUE(ops(picture1(), DrawOp::Cls).empty());
    EXPECT_TRUE(near(picture1(), QPointF(1670, 4000), isPureBlue));  // the earlier lines stay
    EXPECT_TRUE(near(picture1(), QPointF(2350, 3600), isPureBlue));
}

TEST_F(Ilu014Test, LeavingAndComingBackShowsTheRestState) {
    s->scrollBar("alargar").setValue16(120);
    s->button("comparar").click();
    s = &leaveAndReturn("ilu014", "ilu015");
    expectLinea(1870, 2150);
    EXPECT_EQ(s->scrollBar("alargar").Value(), 0);
    EXPECT_TRUE(picture1().drawLog().empty());
    EXPECT_FALSE(near(picture1(), QPointF(1750, 4000), isPureBlue));
}

// The pixels of an image, within a rectangle given in twips of Picture1, that satisfy `test`.
template <class Test>
std::set<std::pair<int, int>> pixels(const QImage& img, QRect twips, Test test) {
    std::set<std::pair<int, int>> out;
    const QRect px(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15);
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (img.rect().contains(x, y) && test(img.pixelColor(x, y)))
                out.emplace(x, y);
    return out;
}

std::set<int> columnsOf(const std::set<std::pair<int, int>>& points) {
    std::set<int> out;
    for (auto [x, y] : points)
        out.insert(x);
    return out;
}

std::set<int> rowsOf(const std::set<std::pair<int, int>>& points) {
    std::set<int> out;
    for (auto [x, y] : points)
        out.insert(y);
    return out;
}

// Any trace of red, anti-aliased edges included.
bool reddish(const QColor& c) { return c.red() > c.green() + 20 && c.red() > c.blue() + 20; }
bool exactlyRed(const QColor& c) { return c == QColor(255, 0, 0); }
bool opaque(const QColor& c) { return c.alpha() == 255; }

const QRect kUpperBand(1700, 3500, 700, 450);  // twips of Picture1 around the upper segment
const QRect kLowerBand(1700, 4450, 700, 400);  // around `linea` at rest

// At rest the exercise shows two equal segments: `linea` and the upper segment of the drawing
// cover the same columns, solid and without anti-aliased edges, and the drawing's own lower segment
// lies entirely under `linea`.
TEST_F(Ilu014Test, AtRestLineaAndTheUpperSegmentCoverTheSamePixels) {
    ASSERT_TRUE(picture1().hasPicture());
    const QImage drawing = picture1().grabInner();
    QImage lineaOnly(drawing.size(), QImage::Format_ARGB32_Premultiplied);
    lineaOnly.fill(Qt::transparent);
    {
        QPainter p(&lineaOnly);
        linea().paint(p);
    }
    const auto lineaPixels = pixels(lineaOnly, kLowerBand, opaque);
    const std::set<int> lineaColumns = columnsOf(lineaPixels);
    ASSERT_EQ(lineaColumns.size(), 20u);  // x 1870 to 2150 at 15 twips a pixel: columns 124 to 143
    EXPECT_EQ(*lineaColumns.begin(), 124);
    EXPECT_EQ(*lineaColumns.rbegin(), 143);
    EXPECT_EQ(rowsOf(lineaPixels).size(), 2u);

    const auto upper = pixels(drawing, kUpperBand, reddish);
    EXPECT_EQ(upper, pixels(drawing, kUpperBand, exactlyRed)) << "the upper segment has soft edges";
    EXPECT_EQ(columnsOf(upper), lineaColumns);
    EXPECT_EQ(rowsOf(upper).size(), 2u);
    EXPECT_EQ(upper.size(), lineaPixels.size());

    EXPECT_EQ(pixels(drawing, kLowerBand, reddish), lineaPixels);
}

// "Comparar" at rest draws its blue lines on the end columns of both segments, from `linea` up
// past the upper segment.
TEST_F(Ilu014Test, CompararAtRestDrawsOnTheEndColumnsOfBothSegments) {
    const auto upper = pixels(picture1().grabInner(), kUpperBand, exactlyRed);
    const std::set<int> ends{*columnsOf(upper).begin(), *columnsOf(upper).rbegin()};
    s->button("comparar").click();
    const QImage after = picture1().grabInner();
    const auto blue = pixels(after, QRect(1500, 3300, 1000, 1500), isPureBlue);
    EXPECT_EQ(columnsOf(blue), ends);
    for (int row : rowsOf(upper))
        for (int column : ends)
            EXPECT_TRUE(isPureBlue(after.pixelColor(column, row))) << column << "," << row;
    const std::set<int> rows = rowsOf(blue);
    EXPECT_EQ(*rows.begin(), 3500 / 15);
    EXPECT_EQ(*rows.rbegin(), 4640 / 15);
    EXPECT_EQ(blue.size(), 2 * rows.size());
}

// Zoomed, the page is its 100 % picture grown: at every zoom step `linea` covers the pixels the
// drawing's upper segment covers (soft edges included, where an edge falls inside a pixel), nothing
// of the drawing's lower segment shows beside it, and "Comparar" draws on the segments' end columns.
class Ilu014ZoomTest : public LivePageTest {
protected:
    void TearDown() override { shell::setZoom(1); }
};

TEST_F(Ilu014ZoomTest, EveryZoomStepKeepsThePixelRuleOf100Percent) {
    // Over the window background: any trace of red, and at least three quarters of it.
    const auto trace = [](const QColor& c) { return reddish(c); };
    const auto solid = [](const QColor& c) { return reddish(c) && c.green() < 64 && c.blue() < 64; };
    for (double z : shell::zoomSteps()) {
        SCOPED_TRACE(z);
        shell::setZoom(z);
        shell::Screen& s = show("ilu014");
        shell::PictureBox& picture = s.pictureBox("Picture1");
        const QImage drawing = picture.grabInner();
        QImage lineaAlone(drawing.size(), QImage::Format_ARGB32_Premultiplied);
        lineaAlone.fill(shell::toQColor(picture.backColor()));
        QImage seen = drawing;
        for (QImage* img : {&lineaAlone, &seen}) {
            QPainter p(img);
            s.line("linea").paint(p);
        }
        // Bands in twips at 100 %, scaled to the zoom; the upper segment lies 60 atlas pixels above.
        const auto band = [z](const QRect& twips) {
            return QRect(QPoint(int(twips.left() * z / 15), int(twips.top() * z / 15)),
                         QPoint(int(twips.right() * z / 15), int(twips.bottom() * z / 15)));
        };
        const int shift = int(std::lround(60 * z));
        const auto found = [](const QImage& img, QRect r, auto test, int dy = 0) {
            std::set<std::pair<int, int>> out;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (test(img.pixelColor(x, y)))
                        out.emplace(x, y + dy);
            return out;
        };
        const QRect lower = band(kLowerBand), upper = band(kUpperBand);
        const auto lineaTrace = found(lineaAlone, lower, trace), lineaSolid = found(lineaAlone, lower, solid);
        ASSERT_FALSE(lineaSolid.empty());
        EXPECT_EQ(lineaTrace, found(drawing, upper, trace, shift)) << "linea and the upper segment differ";
        EXPECT_EQ(lineaSolid, found(drawing, upper, solid, shift)) << "linea and the upper segment differ";
        EXPECT_EQ(found(seen, lower, trace), lineaTrace) << "the drawing's lower segment shows beside linea";

        s.button("comparar").click();
        const QImage after = picture.grabInner();
        const std::set<int> segment = columnsOf(lineaSolid);
        const std::set<int> blue = columnsOf(found(after, band(QRect(1500, 3300, 1000, 1500)), isPureBlue));
        ASSERT_FALSE(blue.empty());
        EXPECT_TRUE(blue.count(*segment.begin()) && blue.count(*segment.rbegin())) << "not on the end columns";
        for (int column : blue)
            EXPECT_TRUE(segment.count(column) && (column - *segment.begin() < z || *segment.rbegin() - column < z))
                << "blue at column " << column << " beside the ends " << *segment.begin() << ", " << *segment.rbegin();
        program().Unload("ilu014");
    }
}

}  // namespace
