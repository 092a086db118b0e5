// Page 6: the parallelogram in `d`, the two segments in `base1`, the square of "validar", and
// `mitad` across visits.

#include "demos/lines/ilu006.h"
#include "page_fixture.h"

#include <QTest>

using shell::DrawOp;
using Vars = demos::ilu006::Vars;

namespace {

class Ilu006Test : public LivePageTest {
protected:
    void SetUp() override {
        LivePageTest::SetUp();
        s = &show("ilu006");
    }
    Vars& vars() { return program().vars<Vars>("ilu006"); }
    void tick(const char* timer) { s->raise(s->timer(timer).onTimer); }
    shell::PictureBox& d() { return s->pictureBox("d"); }
    shell::PictureBox& base1() { return s->pictureBox("base1"); }
    // Both first drawings, as the one-shot timers make them.
    void firstDrawings() {
        tick("tiempo");
        tick("tiempo1");
    }

    shell::Screen* s = nullptr;
};

struct Segment {
    QPointF a, b;
};

// The six lines of `d` for a height V and slant H: upper side, lower side, left and right
// segments, left and right sides.
struct FigureCase {
    int vertical, horizontal;
    Segment lines[6];
};

const FigureCase kFigures[] = {
    {90, 0, {{{-100, 90}, {100, 90}}, {{-100, 0}, {100, 0}}, {{0, 0}, {-100, 90}}, {{0, 0}, {100, 90}},
             {{-100, 90}, {-100, 0}}, {{100, 90}, {100, 0}}}},
    {90, -50, {{{-100, 90}, {100, 90}}, {{-50, 0}, {150, 0}}, {{0, 0}, {-100, 90}}, {{0, 0}, {100, 90}},
               {{-100, 90}, {-50, 0}}, {{100, 90}, {150, 0}}}},
    {10, 50, {{{-100, 10}, {100, 10}}, {{-150, 0}, {50, 0}}, {{0, 0}, {-100, 10}}, {{0, 0}, {100, 10}},
              {{-100, 10}, {-150, 0}}, {{100, 10}, {50, 0}}}},
};

void expectFigure(const shell::PictureBox& d, const FigureCase& c) {
    const auto& log = d.drawLog();
    ASSERT_EQ(log.size(), 8u);  // Cls, Scale, six lines
    EXPECT_EQ(log[0].type, DrawOp::Cls);
    EXPECT_EQ(log[1].type, DrawOp::Scale);
    EXPECT_EQ(log[1].a, QPointF(-200, 100));
    EXPECT_EQ(log[1].b, QPointF(200, -10));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i + 1);
        const DrawOp& op = log[2 + i];
        EXPECT_EQ(op.type, DrawOp::Line);
        EXPECT_EQ(op.a, c.lines[i].a);
        EXPECT_EQ(op.b, c.lines[i].b);
        EXPECT_EQ(op.colour, shell::kRed);
        EXPECT_EQ(op.width, 2);
    }
}

TEST_F(Ilu006Test, OneShotTimersMakeTheFirstDrawingsOnceAfterShowing) {
    EXPECT_TRUE(d().drawLog().empty());
    EXPECT_TRUE(base1().drawLog().empty());
    EXPECT_TRUE(s->timer("tiempo").Enabled());
    EXPECT_EQ(s->timer("tiempo").Interval(), 1);
    EXPECT_TRUE(s->timer("tiempo1").Enabled());
    ASSERT_TRUE(waitUntil([this] { return !s->timer("tiempo").Enabled() && !s->timer("tiempo1").Enabled(); }));
    EXPECT_FALSE(s->timer("tiempo").Enabled());
    EXPECT_FALSE(s->timer("tiempo1").Enabled());
    expectFigure(d(), kFigures[0]);
    const auto& log = base1().drawLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].type, DrawOp::Cls);
    EXPECT_EQ(log[1].type, DrawOp::Scale);
    EXPECT_EQ(log[1].a, QPointF(-50, 80));
    EXPECT_EQ(log[1].b, QPointF(50, -20));
    EXPECT_EQ(log[2], (DrawOp{DrawOp::Line, {-20, 0}, {20, 0}, shell::kRed, 2}));
    EXPECT_EQ(log[3], (DrawOp{DrawOp::Line, {0, 0}, {0, 60}, shell::kRed, 2}));
    EXPECT_EQ(vars().mitad, 20.0f);
}

// `d` lies on the window over `Picture1` (3840, 960 in its coordinates), `base1` inside it: where
// the page drawing sets their instruction texts.
TEST_F(Ilu006Test, PictureBoxesSitOverTheirPlacesInThePageDrawing) {
    shell::PictureBox& picture1 = s->pictureBox("Picture1");
    EXPECT_EQ(d().parentWidget(), &s->window());
    EXPECT_EQ(base1().parentWidget(), &picture1);
    EXPECT_EQ(d().geometry().topLeft() - picture1.geometry().topLeft(), QPoint(3840 / 15, 960 / 15));
    EXPECT_EQ(base1().geometry().topLeft(), QPoint(1080 / 15, 2880 / 15));
    EXPECT_EQ(s->button("validar").parentWidget(), &base1());
    EXPECT_EQ(s->scrollBar("vertical").parentWidget(), &d());
}

TEST_F(Ilu006Test, ScrollBarsSetHeightAndSlantOfTheParallelogram) {
    firstDrawings();
    for (const FigureCase& c : kFigures) {
        SCOPED_TRACE(testing::Message() << "V " << c.vertical << " H " << c.horizontal);
        s->scrollBar("vertical").setValue16(c.vertical);
        d().clearDrawLog();
        s->scrollBar("horizontal").setValue16(c.horizontal == 0 ? 1 : 0);  // make sure the next one is a change
        d().clearDrawLog();
        s->scrollBar("horizontal").setValue16(c.horizontal);
        expectFigure(d(), c);
    }
}

// Min is the larger end of `vertical` and `horizontal`: the down and right arrows lower the value,
// `vertical` by its arrow step of 10; each change redraws `d` and leaves `base1` alone.
TEST_F(Ilu006Test, ArrowsLowerTheValueAndRedrawOnlyTheirFigure) {
    firstDrawings();
    d().clearDrawLog();
    base1().clearDrawLog();
    s->scrollBar("vertical").triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s->scrollBar("vertical").Value(), 80);
    s->scrollBar("horizontal").triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s->scrollBar("horizontal").Value(), -1);
    EXPECT_EQ(ops(d(), DrawOp::Cls).size(), 2u);
    EXPECT_EQ(ops(d(), DrawOp::Line).back().b, QPointF(101, 0));
    EXPECT_TRUE(base1().drawLog().empty());

    s->scrollBar("cursor1v").triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s->scrollBar("cursor1v").Value(), 59);
    EXPECT_EQ(ops(base1(), DrawOp::Line).back().b, QPointF(0, 59));
    EXPECT_EQ(ops(d(), DrawOp::Cls).size(), 2u);
}

TEST_F(Ilu006Test, ValidarDrawsTheSquareOnTheHorizontalSegment) {
    struct Case {
        int cursor1h, cursor1v;
    };
    firstDrawings();
    for (const Case c : {Case{20, 60}, Case{30, 60}, Case{25, 35}}) {
        SCOPED_TRACE(testing::Message() << "cursor1h " << c.cursor1h);
        s->scrollBar("cursor1h").setValue16(c.cursor1h);
        s->scrollBar("cursor1v").setValue16(c.cursor1v);
        base1().clearDrawLog();
        s->button("validar").click();
        const float m = float(c.cursor1h);
        const auto& log = base1().drawLog();
        ASSERT_EQ(log.size(), 2u);  // Scale, then the box; nothing cleared
        EXPECT_EQ(log[0].type, DrawOp::Scale);
        EXPECT_EQ(log[1], (DrawOp{DrawOp::Box, {-m, 0}, {m, 2 * m}, shell::kGreen, 2, false, shell::kBlack}));
    }
}

// The square's bottom edge covers the red segment; the vertical segment rises above it; the next
// drawing of `base1` removes it, and `d` is never touched.
TEST_F(Ilu006Test, SquareCoversTheSegmentUntilTheNextDrawing) {
    firstDrawings();
    shell::PictureBox& b = base1();
    EXPECT_TRUE(near(b, QPointF(10, 0), isPureRed));
    s->button("validar").click();
    EXPECT_TRUE(near(b, QPointF(10, 0), isPureGreen));
    EXPECT_FALSE(near(b, QPointF(10, 0), isPureRed));
    EXPECT_TRUE(near(b, QPointF(-20, 20), isPureGreen));  // left side
    EXPECT_TRUE(near(b, QPointF(0, 40), isPureGreen));    // top edge
    EXPECT_TRUE(near(b, QPointF(0, 50), isPureRed));      // the vertical rises 20 above it

    s->button("validar").click();  // the same square again
    EXPECT_TRUE(near(b, QPointF(0, 40), isPureGreen));

    d().clearDrawLog();
    s->scrollBar("cursor1v").setValue16(50);
    EXPECT_FALSE(near(b, QPointF(-20, 20), isPureGreen));
    EXPECT_FALSE(near(b, QPointF(0, 40), isPureGreen));
    EXPECT_TRUE(near(b, QPointF(10, 0), isPureRed));
    EXPECT_TRUE(d().drawLog().empty());
}

// `mitad` outlives the window: "validar" before the first drawing of a visit uses the last one.
TEST_F(Ilu006Test, ValidarBeforeTheFirstDrawingUsesTheLastMitad) {
    s->button("validar").click();  // first visit of the run: mitad 0, a single point
    ASSERT_EQ(ops(base1(), DrawOp::Box).size(), 1u);
    EXPECT_EQ(ops(base1(), DrawOp::Box)[0].a, QPointF(0, 0));
    EXPECT_EQ(ops(base1(), DrawOp::Box)[0].b, QPointF(0, 0));

    firstDrawings();
    s->scrollBar("cursor1h").setValue16(27);
    EXPECT_EQ(vars().mitad, 27.0f);
    s->button("Command3").click();
    program().loaded("ilu007")->button("Command2").click();
    s = program().loaded("ilu006");  // no events yet: the one-shot timers have not ticked
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(base1().drawLog().empty());
    s->button("validar").click();
    ASSERT_EQ(ops(base1(), DrawOp::Box).size(), 1u);
    EXPECT_EQ(ops(base1(), DrawOp::Box)[0].a, QPointF(-27, 0));
    EXPECT_EQ(ops(base1(), DrawOp::Box)[0].b, QPointF(27, 54));
}

// Leaving before the one-shot timers tick: they never tick for the old window, and the page comes
// back with its design-time controls.
TEST_F(Ilu006Test, LeavingBeforeTheFirstDrawingsAndComingBack) {
    firstDrawings();
    s->scrollBar("cursor1h").setValue16(25);
    s->scrollBar("vertical").setValue16(40);
    s->button("Command3").click();
    settle();
    program().loaded("ilu007")->button("Command2").click();
    s = program().loaded("ilu006");
    ASSERT_NE(s, nullptr);
    s->button("Command1").click();  // straight to the index, before any tick
    QTest::qWait(50);
    EXPECT_EQ(vars().mitad, 25.0f);  // the old tiempo1 would have set 20

    program().Unload("indice");
    s = &show("ilu006");
    EXPECT_EQ(s->scrollBar("vertical").Value(), 90);
    EXPECT_EQ(s->scrollBar("horizontal").Value(), 0);
    EXPECT_EQ(s->scrollBar("cursor1v").Value(), 60);
    EXPECT_EQ(s->scrollBar("cursor1h").Value(), 20);
    EXPECT_TRUE(d().drawLog().empty());
    ASSERT_TRUE(waitUntil([this] { return !s->timer("tiempo").Enabled() && !s->timer("tiempo1").Enabled(); }));
    expectFigure(d(), kFigures[0]);
    EXPECT_EQ(vars().mitad, 20.0f);
    EXPECT_TRUE(ends.empty());
}

}  // namespace
