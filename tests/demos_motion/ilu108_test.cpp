// Page 108: the dots of the three bands at turn 0 and after one tick, the order in which a tick
// redraws the bands, and stopping and resuming.

#include "demos/motion/ilu108.h"
#include "tests/demos_lines/page_fixture.h"

using shell::DrawOp;
using Vars = demos::ilu108::Vars;

namespace {

class Ilu108Test : public LivePageTest {
protected:
    void SetUp() override {
        LivePageTest::SetUp();
        s = &show("ilu108");
        ASSERT_TRUE(waitUntil([this] { return !s->timer("tiempocero").Enabled(); }));
    }
    Vars& vars() { return program().vars<Vars>("ilu108"); }
    void tick() { s->raise(s->timer("tiempo").onTimer); }
    shell::PictureBox& fondo() { return s->pictureBox("fondo"); }

    shell::Screen* s = nullptr;
};

struct Dot {
    int k;
    double x, y;
};

constexpr shell::Colour kRed = shell::rgb(255, 0, 0), kBlue = shell::rgb(0, 0, 255), kGreen = shell::rgb(0, 255, 0),
                        kWhite = shell::rgb(255, 255, 255);

shell::Colour bandColour(int k) { return k <= 1000 ? kRed : k <= 2000 ? kBlue : kGreen; }

TEST_F(Ilu108Test, FirstDrawingSetsTheThreeBandsAtTurnZero) {
    const auto scale = ops(fondo(), DrawOp::Scale);
    ASSERT_EQ(scale.size(), 1u);
    EXPECT_EQ(scale[0].a, QPointF(-150, 150));
    EXPECT_EQ(scale[0].b, QPointF(150, -150));
    const auto dots = ops(fondo(), DrawOp::Point);
    ASSERT_EQ(dots.size(), 3001u);
    for (int k = 0; k <= 3000; ++k) {
        ASSERT_EQ(dots[k].colour, bandColour(k)) << k;
        ASSERT_EQ(dots[k].width, 4) << k;
    }
    for (const Dot& d : {Dot{64, 0.000004, 3.2}, Dot{128, -6.4, 0.000017}, Dot{1000, 41.572906, -27.779373},
                         Dot{1001, 42.284367, 26.777508}, Dot{2000, 38.264511, 92.389542}, Dot{2001, 40.5406, -91.468369},
                         Dot{3000, -29.272697, -147.115967}}) {
        SCOPED_TRACE(d.k);
        EXPECT_POINT(dots[d.k].a, d.x, d.y);
    }
    EXPECT_NEAR(std::hypot(dots[3000].a.x(), dots[3000].a.y()), 150, 1e-3);  // on the edge of the box
    EXPECT_FLOAT_EQ(vars().punto, 3001.0f);  // the last loop stopped as its counter passed 3000
    EXPECT_TRUE(near(fondo(), dots[1000].a, isPureRed));
    EXPECT_TRUE(near(fondo(), dots[1500].a, isPureBlue));
    EXPECT_TRUE(near(fondo(), dots[2500].a, isPureGreen));
}

// Inner band, then outer, then middle; each dot erased at the old turn just before it is drawn.
TEST_F(Ilu108Test, OneTickRedrawsInnerOuterMiddleErasingEachDotFirst) {
    const auto before = ops(fondo(), DrawOp::Point);
    fondo().clearDrawLog();
    tick();
    const auto& log = fondo().drawLog();
    ASSERT_EQ(log.size(), 6002u);
    std::vector<int> order;
    for (int k = 0; k <= 1000; ++k) order.push_back(k);
    for (int k = 2001; k <= 3000; ++k) order.push_back(k);
    for (int k = 1001; k <= 2000; ++k) order.push_back(k);
    std::vector<QPointF> after(3001);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int k = order[i];
        ASSERT_EQ(log[2 * i].colour, kWhite) << k;
        ASSERT_EQ(log[2 * i].a, before[k].a) << k;
        ASSERT_EQ(log[2 * i + 1].colour, bandColour(k)) << k;
        after[k] = log[2 * i + 1].a;
    }
    for (const Dot& d : {Dot{64, 1.600002, 2.77128}, Dot{1000, 22.113525, -44.844086}, Dot{2000, -13.056686, 99.143951},
                         Dot{3000, -98.908836, -112.769867}}) {
        SCOPED_TRACE(d.k);
        EXPECT_POINT(after[d.k], d.x, d.y);
    }
    EXPECT_DOUBLE_EQ(vars().fase, -3.14159 / 6);
    EXPECT_FLOAT_EQ(vars().punto, 2001.0f);  // the middle band's loop ran last
}

TEST_F(Ilu108Test, StopAndStartResumeFromTheStoppedTurn) {
    s->button("iniciar").click();
    EXPECT_TRUE(s->timer("tiempo").Enabled());
    tick();
    s->button("parar").click();
    EXPECT_FALSE(s->timer("tiempo").Enabled());
    s->button("parar").click();  // again: nothing changes
    s->button("iniciar").click();
    tick();
    EXPECT_DOUBLE_EQ(vars().fase, -2 * (3.14159 / 6));
    s->button("parar").click();
}

// With a 1 ms interval the spiral turns once per display frame, not faster.
TEST_F(Ilu108Test, TheRealTimerTurnsOncePerFrame) {
    EXPECT_EQ(s->timer("tiempo").Interval(), 1);
    EXPECT_EQ(s->timer("tiempo").period(), shell::frameMilliseconds());
    QElapsedTimer clock;
    s->button("iniciar").click();
    clock.start();
    QTest::qWait(300);
    s->button("parar").click();
    const double turns = -vars().fase / (3.14159 / 6);
    EXPECT_GE(turns, 1);
    EXPECT_LE(turns, double(clock.elapsed()) / shell::frameMilliseconds() + 1);
}

}  // namespace
