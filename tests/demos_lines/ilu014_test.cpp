// Page 14: `linea` lengthened by `alargar`, the blue comparison lines, and how `linea` sits on the
// figure of the page drawing.

#include "demos/lines/ilu014.h"
#include "page_fixture.h"

#include <QPainter>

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

// Pixels of Picture1 that are clearly red, within a rectangle of twips.
std::vector<QPoint> redPixels(const QImage& img, QRect twips) {
    std::vector<QPoint> out;
    const QRect px(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15);
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (img.rect().contains(x, y) && isPureRed(img.pixelColor(x, y)))
                out.emplace_back(x, y);
    return out;
}

QRect bounds(const std::vector<QPoint>& points) {
    QRect r;
    for (QPoint p : points)
        r |= QRect(p, QSize(1, 1));
    return r;
}

// The page drawing holds the figure: the upper red segment where the exercise says, and the lower
// one entirely hidden under `linea` at rest.
TEST_F(Ilu014Test, LineaLiesExactlyOverTheLowerSegmentOfTheDrawing) {
    ASSERT_TRUE(picture1().hasPicture());
    const QImage drawing = picture1().grabInner();

    const auto upper = redPixels(drawing, QRect(1700, 3500, 700, 450));
    ASSERT_FALSE(upper.empty());
    const QRect u = bounds(upper);
    EXPECT_NEAR(u.left(), 1866 / 15.0, 1.0);
    EXPECT_NEAR(u.right() + 1, 2161 / 15.0, 1.0);
    EXPECT_NEAR(u.top(), 3718 / 15.0, 1.0);
    EXPECT_NEAR(u.bottom() + 1, 3744 / 15.0, 1.0);

    QImage lineaOnly(drawing.size(), QImage::Format_ARGB32_Premultiplied);
    lineaOnly.fill(Qt::transparent);
    {
        QPainter p(&lineaOnly);
        linea().paint(p);
    }
    const auto lower = redPixels(drawing, QRect(1700, 4450, 700, 400));
    ASSERT_GE(lower.size(), 30u);
    for (QPoint pt : lower)
        EXPECT_EQ(lineaOnly.pixelColor(pt).alpha(), 255) << "drawing shows at " << pt.x() << "," << pt.y();
    EXPECT_GE(lower.size() * 10, redPixels(lineaOnly, QRect(1700, 4450, 700, 400)).size() * 9);
}

}  // namespace
