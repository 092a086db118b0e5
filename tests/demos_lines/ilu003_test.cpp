// Page 3: the alternating pairs, figure b's fins and its phase, and what a visit leaves behind.

#include "demos/lines/ilu003.h"
#include "page_fixture.h"
#include "shell/zoom.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <array>

using shell::DrawOp;
using Vars = demos::ilu003::Vars;

namespace {

class Ilu003Test : public LivePageTest {
protected:
    void SetUp() override {
        LivePageTest::SetUp();
        s = &show("ilu003");
    }
    Vars& vars() { return program().vars<Vars>("ilu003"); }
    void tick(const char* timer) { s->raise(s->timer(timer).onTimer); }
    void click(const char* button) { s->button(button).click(); }
    bool shows(const char* frame) { return !s->frame(frame).isHidden(); }
    shell::PictureBox& base() { return s->pictureBox("base"); }

    shell::Screen* s = nullptr;
};

TEST_F(Ilu003Test, OpensAtRest) {
    for (const char* t : {"tiempoa", "tiempob", "tiempoc"}) {
        EXPECT_FALSE(s->timer(t).Enabled()) << t;
        EXPECT_EQ(s->timer(t).Interval(), 500) << t;
    }
    EXPECT_TRUE(shows("figa1"));
    EXPECT_FALSE(shows("figa2"));
    EXPECT_TRUE(shows("figc1"));
    EXPECT_FALSE(shows("figc2"));
    EXPECT_EQ(s->scrollBar("angulo").Value(), 10);
    EXPECT_TRUE(base().drawLog().empty());
    EXPECT_EQ(vars().faseb, 1);
    EXPECT_EQ(s->label("Label1").caption(),
              "La ilusión de Müller-Lyer es muy fuerte si las flechas son muy agudas. Compruébelo tocando el botón \"iniciar\".");
    // The demonstration buttons keep the ordinary pointer; only the navigation bar has the hand.
    EXPECT_FALSE(s->button("iniciar").testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(s->button("Command1").testAttribute(Qt::WA_SetCursor));
}

// Each fixed pair: "2" figure first, then "1", and a restart sets the phase back to 1.
TEST_F(Ilu003Test, FixedPairsAlternateAndRestartFromTheSecondFigure) {
    struct Pair {
        const char *iniciar, *parar, *timer, *one, *two;
        std::int16_t Vars::*fase;
    };
    for (const Pair& p : {Pair{"iniciar", "parar", "tiempoa", "figa1", "figa2", &Vars::fasea},
                          Pair{"iniciarc", "pararc", "tiempoc", "figc1", "figc2", &Vars::fasec}}) {
        SCOPED_TRACE(p.timer);
        click(p.parar);  // before "iniciar": nothing happens
        EXPECT_FALSE(s->timer(p.timer).Enabled());
        EXPECT_TRUE(shows(p.one));

        click(p.iniciar);
        EXPECT_TRUE(s->timer(p.timer).Enabled());
        EXPECT_EQ(vars().*p.fase, 1);
        tick(p.timer);
        EXPECT_FALSE(shows(p.one));
        EXPECT_TRUE(shows(p.two));
        EXPECT_EQ(vars().*p.fase, -1);
        tick(p.timer);
        EXPECT_TRUE(shows(p.one));
        EXPECT_FALSE(shows(p.two));
        tick(p.timer);
        EXPECT_TRUE(shows(p.two));

        // Stopped while "2" shows: it stays; the restart's first tick shows "2" again (no change),
        // only the second tick changes the figure.
        click(p.parar);
        EXPECT_FALSE(s->timer(p.timer).Enabled());
        EXPECT_TRUE(shows(p.two));
        click(p.iniciar);
        EXPECT_EQ(vars().*p.fase, 1);
        tick(p.timer);
        EXPECT_FALSE(shows(p.one));
        EXPECT_TRUE(shows(p.two));
        tick(p.timer);
        EXPECT_TRUE(shows(p.one));
        EXPECT_FALSE(shows(p.two));
        click(p.parar);
    }
}

TEST_F(Ilu003Test, PairsRunIndependently) {
    click("iniciar");
    click("iniciarc");
    tick("tiempoa");
    EXPECT_TRUE(shows("figa2"));
    EXPECT_TRUE(shows("figc1"));
    click("parar");
    EXPECT_TRUE(s->timer("tiempoc").Enabled());
    tick("tiempoc");
    EXPECT_TRUE(shows("figc2"));
    EXPECT_TRUE(shows("figa2"));
}

struct FinCase {
    int angulo;
    std::int16_t faseb;
    std::array<QPointF, 8> ends;  // fins 1 to 8
};

// Fin 1..8 start at the shaft ends in this order.
const std::array<QPointF, 8> kFinStarts = {QPointF(60, 25),  QPointF(60, 25),  QPointF(-60, 25),  QPointF(-60, 25),
                                           QPointF(60, -25), QPointF(60, -25), QPointF(-60, -25), QPointF(-60, -25)};

const FinCase kFinCases[] = {
    {10, 1, {QPointF(79.69616, 28.47296), QPointF(79.69616, 21.52704), QPointF(-79.69616, 28.47296), QPointF(-79.69616, 21.52704),
             QPointF(40.30384, -21.52704), QPointF(40.30384, -28.47296), QPointF(-40.30384, -21.52704), QPointF(-40.30384, -28.47296)}},
    {10, -1, {QPointF(40.30384, 21.52704), QPointF(40.30384, 28.47296), QPointF(-40.30384, 21.52704), QPointF(-40.30384, 28.47296),
              QPointF(79.69616, -28.47296), QPointF(79.69616, -21.52704), QPointF(-79.69616, -28.47296), QPointF(-79.69616, -21.52704)}},
    {80, 1, {QPointF(63.47299, 44.69615), QPointF(63.47299, 5.30385), QPointF(-63.47299, 44.69615), QPointF(-63.47299, 5.30385),
             QPointF(56.52701, -5.30385), QPointF(56.52701, -44.69615), QPointF(-56.52701, -5.30385), QPointF(-56.52701, -44.69615)}},
    {80, -1, {QPointF(56.52701, 5.30385), QPointF(56.52701, 44.69615), QPointF(-56.52701, 5.30385), QPointF(-56.52701, 44.69615),
              QPointF(63.47299, -44.69615), QPointF(63.47299, -5.30385), QPointF(-63.47299, -44.69615), QPointF(-63.47299, -5.30385)}},
};

TEST_F(Ilu003Test, FigureBDrawsShaftsAndFinsAtTheAngleOfTheTick) {
    for (const FinCase& c : kFinCases) {
        SCOPED_TRACE(testing::Message() << "angulo " << c.angulo << " faseb " << c.faseb);
        s->scrollBar("angulo").setValue16(c.angulo);
        vars().faseb = c.faseb;
        base().clearDrawLog();
        tick("tiempob");

        const auto& log = base().drawLog();
        ASSERT_EQ(log.size(), 12u);  // Scale, Cls, two shafts, eight fins
        EXPECT_EQ(log[0].type, DrawOp::Scale);
        EXPECT_EQ(log[0].a, QPointF(-100, 50));
        EXPECT_EQ(log[0].b, QPointF(100, -50));
        EXPECT_EQ(log[1].type, DrawOp::Cls);
        EXPECT_EQ(log[2].a, QPointF(-60, 25));
        EXPECT_EQ(log[2].b, QPointF(60, 25));
        EXPECT_EQ(log[3].a, QPointF(-60, -25));
        EXPECT_EQ(log[3].b, QPointF(60, -25));
        for (std::size_t i = 2; i < log.size(); ++i) {
            EXPECT_EQ(log[i].type, DrawOp::Line);
            EXPECT_EQ(log[i].colour, shell::kRed);
            EXPECT_EQ(log[i].width, 1);
        }
        for (std::size_t f = 0; f < 8; ++f) {
            SCOPED_TRACE(testing::Message() << "fin " << f + 1);
            EXPECT_EQ(log[4 + f].a, kFinStarts[f]);
            EXPECT_POINT(log[4 + f].b, c.ends[f].x(), c.ends[f].y());
        }
        EXPECT_EQ(vars().faseb, -c.faseb);
    }
}

// The angle is read only at a tick; "iniciar" keeps the phase, so a restart swaps the fins of the
// drawing left on screen.
TEST_F(Ilu003Test, FigureBKeepsItsPhaseAcrossStopAndStart) {
    EXPECT_TRUE(base().drawLog().empty());
    click("iniciarb");
    EXPECT_TRUE(s->timer("tiempob").Enabled());
    EXPECT_TRUE(base().drawLog().empty());  // nothing until the first tick
    tick("tiempob");
    EXPECT_POINT(ops(base(), DrawOp::Line)[2].b, 79.69616, 28.47296);  // upper shaft: outward fins
    click("pararb");
    EXPECT_FALSE(s->timer("tiempob").Enabled());

    const std::size_t before = base().drawLog().size();
    s->scrollBar("angulo").setValue16(80);
    EXPECT_EQ(base().drawLog().size(), before);  // stopped: nothing redrawn

    click("iniciarb");
    EXPECT_EQ(vars().faseb, -1);
    base().clearDrawLog();
    tick("tiempob");
    const auto lines = ops(base(), DrawOp::Line);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_POINT(lines[2].b, 56.52701, 5.30385);     // upper shaft: arrowheads now, at 80 degrees
    EXPECT_POINT(lines[6].b, 63.47299, -44.69615);   // lower shaft: outward fins
}

// Each drawing starts from a cleared box: the fins of the previous tick are gone.
TEST_F(Ilu003Test, EachTickErasesThePreviousFins) {
    s->scrollBar("angulo").setValue16(80);
    tick("tiempob");  // faseb 1: upper fins open nearly upright
    EXPECT_TRUE(near(base(), QPointF(63.47299, 44.69615), isPureRed));
    s->scrollBar("angulo").setValue16(10);
    tick("tiempob");  // faseb -1: upper fins fold back along the shaft
    EXPECT_FALSE(near(base(), QPointF(63.47299, 44.69615), isPureRed));
    EXPECT_TRUE(near(base(), QPointF(40.30384, 28.47296), isPureRed));
    EXPECT_TRUE(near(base(), QPointF(0, -25), isPureRed));
}

// The first drawing comes one period after "iniciar", the next one a period later.
TEST_F(Ilu003Test, RealTimerDrawsFigureBEveryHalfSecond) {
    QElapsedTimer clock;
    clock.start();
    click("iniciarb");
    const auto drawings = [this] { return ops(base(), DrawOp::Scale).size(); };
    ASSERT_TRUE(waitUntil([&] { return drawings() >= 1; }));
    EXPECT_GE(clock.elapsed(), 450);
    ASSERT_TRUE(waitUntil([&] { return drawings() >= 2; }));
    EXPECT_GE(clock.elapsed(), 950);
    EXPECT_EQ(vars().faseb, 1);  // two swaps
    click("pararb");
}

// Leaving while all three run: the page comes back at rest and the old timers never tick again.
TEST_F(Ilu003Test, LeavingWhileRunningStopsEverythingAndComesBackAtRest) {
    click("iniciar");
    click("iniciarc");
    click("iniciarb");
    tick("tiempoa");
    tick("tiempob");
    EXPECT_EQ(vars().faseb, -1);

    s = &leaveAndReturn("ilu003", "ilu004");
    EXPECT_EQ(vars().faseb, 1);  // Form_Load again
    for (const char* t : {"tiempoa", "tiempob", "tiempoc"})
        EXPECT_FALSE(s->timer(t).Enabled()) << t;
    EXPECT_TRUE(shows("figa1"));
    EXPECT_FALSE(shows("figa2"));
    EXPECT_TRUE(base().drawLog().empty());

    const Vars kept = vars();
    QTest::qWait(1200);
    EXPECT_EQ(vars().fasea, kept.fasea);
    EXPECT_EQ(vars().fasec, kept.fasec);
    EXPECT_EQ(vars().faseb, kept.faseb);
    EXPECT_TRUE(base().drawLog().empty());
    EXPECT_TRUE(shows("figa1"));
    EXPECT_TRUE(ends.empty());
}

// `Label3`'s rectangle reaches 132 twips under the picture box `base`, which lies in front: its
// words wrap inside the part that shows, so the whole instruction can be read at every zoom.
TEST(Ilu003Label3, TheWholeInstructionShowsBesideBase) {
    espejismar::Atlas atlas;
    shell::setTwipsPerPixel(15);
    atlas.program().Show("fondo");
    for (double z : shell::zoomSteps()) {
        SCOPED_TRACE(z);
        shell::setZoom(z);
        shell::Screen& s = atlas.program().Show("ilu003");
        shell::Label& label = s.label("Label3");
        const QRect base = s.pictureBox("base").geometry();
        ASSERT_TRUE(label.rect().intersects(base));
        QImage ink(s.pictureBox("Picture1").size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::white);
        {
            QPainter p(&ink);
            label.paint(p);
        }
        QRect inked;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (qGray(ink.pixel(x, y)) < 160)
                    inked |= QRect(x, y, 1, 1);
        ASSERT_FALSE(inked.isEmpty());
        EXPECT_FALSE(inked.intersects(base)) << "letters under base";
        EXPECT_TRUE(label.rect().contains(inked)) << "letters beyond the label's rectangle";
        EXPECT_GT(inked.height(), QFontMetrics(s.pictureBox("Picture1").font()).height());  // more than one line
        atlas.program().Unload("ilu003");
    }
    shell::setZoom(1);
}

}  // namespace
