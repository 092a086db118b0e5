// Page 107: the dots of both spirals at turn 0 and after one tick, the erase-then-draw order of the
// left spiral against the draw-then-erase order of the right one, and what a visit leaves behind.

#include "demos/motion/ilu107.h"
#include "tests/demos_lines/page_fixture.h"

using shell::DrawOp;
using Vars = demos::ilu107::Vars;

namespace {

class Ilu107Test : public LivePageTest {
protected:
    void SetUp() override {
        LivePageTest::SetUp();
        s = &show("ilu107");
        ASSERT_TRUE(waitUntil([this] { return !s->timer("tiempouno").Enabled(); }));
    }
    Vars& vars() { return program().vars<Vars>("ilu107"); }
    void tick(const char* timer) { s->raise(s->timer(timer).onTimer); }
    shell::PictureBox& box(const char* name) { return s->pictureBox(name); }

    shell::Screen* s = nullptr;
};

struct Dot {
    int n;
    double x, y;
};

TEST_F(Ilu107Test, FirstDrawingSetsBothSpiralsAtTurnZero) {
    for (const char* name : {"fondo1", "fondo2"}) {
        SCOPED_TRACE(name);
        const auto scale = ops(box(name), DrawOp::Scale);
        ASSERT_EQ(scale.size(), 1u);
        EXPECT_EQ(scale[0].a, QPointF(-50, 50));
        EXPECT_EQ(scale[0].b, QPointF(50, -50));
        const auto dots = ops(box(name), DrawOp::Point);
        ASSERT_EQ(dots.size(), 1001u);
        for (const DrawOp& d : dots) {
            EXPECT_EQ(d.colour, shell::rgb(255, 0, 0));
            EXPECT_EQ(d.width, 4);
        }
        EXPECT_EQ(dots[0].a, QPointF(0, 0));
        EXPECT_NEAR(std::hypot(dots[1000].a.x(), dots[1000].a.y()), 50, 1e-4);  // reaches the edge
    }
    const auto left = ops(box("fondo1"), DrawOp::Point), right = ops(box("fondo2"), DrawOp::Point);
    for (const Dot& d : {Dot{48, 0.000003, 2.4}, Dot{96, -4.8, 0.000013}, Dot{1000, 12.942287, 48.295933}})
        EXPECT_POINT(left[d.n].a, d.x, d.y);
    EXPECT_POINT(right[1000].a, 12.942287, -48.295933);
    EXPECT_DOUBLE_EQ(vars().fase1, 0);
    EXPECT_DOUBLE_EQ(vars().incremento1, 3.14159 / 96);
    EXPECT_DOUBLE_EQ(vars().avance2, 3.14159 / 6);
    EXPECT_FALSE(s->timer("tiempouno").Enabled());
    EXPECT_FALSE(s->timer("tiempo1").Enabled());
    EXPECT_FALSE(s->timer("tiempo2").Enabled());
}

// Left: erase n at the old turn, then draw n at the new one. Right: the other way round.
TEST_F(Ilu107Test, OneTickMovesEveryDotThirtyDegreesInItsOwnOrder) {
    struct Side {
        const char *box, *timer;
        bool eraseFirst;
        Dot dot48, dot1000;
    };
    for (const Side& side : {Side{"fondo1", "tiempo1", true, {48, 1.200002, 2.078460}, {1000, 35.3563, 35.354378}},
                             Side{"fondo2", "tiempo2", false, {48, 1.200002, -2.078460}, {1000, 35.3563, -35.354378}}}) {
        SCOPED_TRACE(side.box);
        const auto before = ops(box(side.box), DrawOp::Point);
        box(side.box).clearDrawLog();
        tick(side.timer);
        const auto& log = box(side.box).drawLog();
        ASSERT_EQ(log.size(), 2002u);  // no Cls, no Scale: the tick relies on the first drawing
        for (int n = 0; n <= 1000; ++n) {
            const DrawOp& erase = log[2 * n + (side.eraseFirst ? 0 : 1)];
            const DrawOp& draw = log[2 * n + (side.eraseFirst ? 1 : 0)];
            ASSERT_EQ(erase.colour, shell::rgb(255, 255, 255)) << n;
            ASSERT_EQ(draw.colour, shell::rgb(255, 0, 0)) << n;
            ASSERT_EQ(erase.a, before[n].a) << n;
        }
        const DrawOp& d48 = log[2 * 48 + (side.eraseFirst ? 1 : 0)];
        const DrawOp& d1000 = log[2 * 1000 + (side.eraseFirst ? 1 : 0)];
        EXPECT_POINT(d48.a, side.dot48.x, side.dot48.y);
        EXPECT_POINT(d1000.a, side.dot1000.x, side.dot1000.y);
    }
    EXPECT_DOUBLE_EQ(vars().fase1, -3.14159 / 6);
    EXPECT_DOUBLE_EQ(vars().fase2, -3.14159 / 6);
}

// The right spiral erases its centre dot after drawing it; the left one draws it last.
TEST_F(Ilu107Test, AfterATickTheRightCentreIsWhiteAndTheLeftRed) {
    tick("tiempo1");
    tick("tiempo2");
    EXPECT_TRUE(near(box("fondo1"), QPointF(0, 0), isPureRed));
    const QImage right = box("fondo2").grabInner();
    EXPECT_EQ(right.pixelColor(box("fondo2").toDevice(QPointF(0, 0)).toPoint()), QColor(Qt::white));
    // Further out the right spiral is whole: dot 1000 is red at its new place.
    EXPECT_TRUE(near(box("fondo2"), QPointF(35.3563, -35.354378), isPureRed));
}

TEST_F(Ilu107Test, StopAndStartResumeFromTheStoppedTurn) {
    s->button("girar1").click();
    s->button("girar1").click();  // twice is once
    EXPECT_TRUE(s->timer("tiempo1").Enabled());
    EXPECT_FALSE(s->timer("tiempo2").Enabled());
    tick("tiempo1");
    s->button("parar1").click();
    EXPECT_FALSE(s->timer("tiempo1").Enabled());
    s->button("girar1").click();
    box("fondo1").clearDrawLog();
    tick("tiempo1");
    EXPECT_DOUBLE_EQ(vars().fase1, -2 * (3.14159 / 6));
    EXPECT_DOUBLE_EQ(vars().fase2, 0);  // the right spiral did not move
    // Dot 48 erased at 30 degrees and drawn at 60.
    EXPECT_POINT(box("fondo1").drawLog()[96].a, 1.200002, 2.078460);
    EXPECT_POINT(box("fondo1").drawLog()[97].a, 2.078461, 1.199999);
}

TEST_F(Ilu107Test, TheRealTimersTurnBothSpirals) {
    s->button("girar1").click();
    s->button("girar2").click();
    ASSERT_TRUE(waitUntil([this] { return vars().fase1 < -0.6 && vars().fase2 < -0.6; }));  // two ticks each
    s->button("parar1").click();
    s->button("parar2").click();
}

}  // namespace
