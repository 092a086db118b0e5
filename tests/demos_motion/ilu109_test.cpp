// Page 109: the `nivel` sequence, the six bands of each step in the drawing log and in real pixels,
// and the red square that never moves.

#include "demos/motion/ilu109.h"
#include "tests/demos_lines/page_fixture.h"

using shell::DrawOp;
using Vars = demos::ilu109::Vars;

namespace {

class Ilu109Test : public LivePageTest {
protected:
    void SetUp() override {
        LivePageTest::SetUp();
        s = &show("ilu109");
        ASSERT_TRUE(waitUntil([this] { return !s->timer("tiempocero2").Enabled(); }));
    }
    Vars& vars() { return program().vars<Vars>("ilu109"); }
    void tick() { s->raise(s->timer("tiempo2").onTimer); }
    shell::PictureBox& fondo2() { return s->pictureBox("fondo2"); }
    // Whether the stripe field is black at height y, in the middle of its width.
    bool blackAt(double y) {
        const QImage img = fondo2().grabInner();
        const QPoint p = fondo2().toDevice(QPointF(50, y)).toPoint();
        return img.pixelColor(p.x(), std::clamp(p.y(), 0, img.height() - 1)).value() < 60;
    }

    shell::Screen* s = nullptr;
};

TEST_F(Ilu109Test, NivelRunsDownByTwoAndWrapsFrom100To118) {
    EXPECT_EQ(vars().nivel, 110);
    EXPECT_EQ(vars().cima, 110);
    std::vector<int> seen;
    for (int i = 0; i < 21; ++i) {
        tick();
        seen.push_back(vars().nivel);
        ASSERT_NE(vars().nivel, 98);
        ASSERT_EQ(vars().cima, vars().nivel);
    }
    EXPECT_EQ(seen, (std::vector<int>{108, 106, 104, 102, 100, 118, 116, 114, 112, 110, 108, 106, 104, 102, 100, 118, 116, 114,
                                      112, 110, 108}));
}

TEST_F(Ilu109Test, EachStepClearsAndDrawsSixBands) {
    fondo2().clearDrawLog();
    tick();  // cima 108
    const auto& log = fondo2().drawLog();
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[0].type, DrawOp::Scale);
    EXPECT_EQ(log[0].a, QPointF(0, 110));
    EXPECT_EQ(log[0].b, QPointF(100, 0));
    EXPECT_EQ(log[1].type, DrawOp::Cls);
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        const DrawOp& band = log[2 + n];
        EXPECT_EQ(band.type, DrawOp::FilledBox);
        EXPECT_EQ(band.a, QPointF(0, 108 - 20 * n));
        EXPECT_EQ(band.b, QPointF(100, 98 - 20 * n));
        EXPECT_EQ(band.colour, shell::kWindowText);  // the box's foreground colour
    }
    EXPECT_EQ(fondo2().fillColor(), shell::rgb(0, 0, 0));
}

TEST_F(Ilu109Test, BandsInRealPixelsAtTheEdgeCases) {
    struct Case {
        int ticks;  // from the first drawing
        int cima;
        std::vector<double> black, white;
    };
    const Case cases[] = {
        {0, 110, {109.5, 105, 85, 65, 45, 25, 5, 0.5}, {95, 75, 55, 35, 15}},
        {5, 100, {95, 75, 55, 35, 15}, {109.5, 105, 85, 65, 45, 25, 5, 0.5}},
        {1, 118, {109.5, 93, 73, 53, 33, 13}, {105, 83, 63, 43, 23, 4, 0.5}},
    };
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cima);
        for (; done < c.ticks; ++done)
            tick();
        done = 0;
        ASSERT_EQ(vars().cima, c.cima);
        for (double y : c.black)
            EXPECT_TRUE(blackAt(y)) << "black at " << y;
        for (double y : c.white)
            EXPECT_FALSE(blackAt(y)) << "white at " << y;
    }
}

TEST_F(Ilu109Test, TheRedSquareStaysStillInFrontOfTheStripes) {
    shell::PictureBox& cua = s->pictureBox("cua");
    const QRect where = cua.geometry();
    for (int i = 0; i < 7; ++i)
        tick();
    EXPECT_EQ(cua.geometry(), where);
    EXPECT_EQ(cua.backColor(), shell::rgb(255, 0, 0));
    EXPECT_EQ(s->window().childAt(where.center()), &cua);
    EXPECT_EQ(where, shell::toPixels(QRect(4320, 3240, 372, 372)));
}

TEST_F(Ilu109Test, StopAndStartContinueFromTheStoredLevel) {
    s->button("iniciar2").click();
    EXPECT_TRUE(s->timer("tiempo2").Enabled());
    EXPECT_EQ(s->timer("tiempo2").period(), 100);
    tick();
    tick();
    s->button("parar2").click();
    EXPECT_FALSE(s->timer("tiempo2").Enabled());
    s->button("iniciar2").click();
    tick();
    EXPECT_EQ(vars().nivel, 104);
    s->button("parar2").click();
}

}  // namespace
