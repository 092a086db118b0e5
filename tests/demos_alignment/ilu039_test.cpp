// Page 39: two pictures on the same spot, swapped once a second between "iniciar" and "parar".

#include "atlas_page.h"
#include "demos/alignment/ilu039.h"

#include <QTest>

using shell::Screen;

namespace {

class Page39 : public AtlasPage {
protected:
    void SetUp() override { s = &open("ilu039"); }
    demos::ilu039::Vars& vars() { return program().vars<demos::ilu039::Vars>("ilu039"); }
    // 1 or 2: the drawing that shows; checks that exactly one of the two boxes does.
    int showing() {
        const bool one = s->pictureBox("dib1").isVisibleTo(&s->window());
        const bool two = s->pictureBox("dib2").isVisibleTo(&s->window());
        EXPECT_NE(one, two);
        return one ? 1 : 2;
    }
    void tick() { s->raise(s->timer("tiempo").onTimer); }
    void press(const char* button) { s->button(button).click(); }
    void expectDesignState() {
        EXPECT_EQ(showing(), 1);
        EXPECT_FALSE(s->timer("tiempo").Enabled());
        EXPECT_EQ(s->timer("tiempo").Interval(), 1000);
    }
    Screen* s = nullptr;
};

TEST_F(Page39, OpensWithTheFirstDrawingAndTheTimerStopped) {
    expectDesignState();
    EXPECT_EQ(s->pictureBox("dib1").geometry(), s->pictureBox("dib2").geometry());
    EXPECT_TRUE(s->pictureBox("dib1").hasPicture());
    EXPECT_TRUE(s->pictureBox("dib2").hasPicture());
    press("parar");  // before any "iniciar": nothing changes
    expectDesignState();
}

TEST_F(Page39, StartAlternatesBeginningWithTheSecondDrawing) {
    press("iniciar");
    EXPECT_TRUE(s->timer("tiempo").Enabled());
    EXPECT_EQ(vars().alterna, 1);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        tick();
        seen.push_back(showing());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2, 1, 2}));
    EXPECT_EQ(vars().alterna, -1);

    press("parar");  // freezes what shows
    EXPECT_FALSE(s->timer("tiempo").Enabled());
    EXPECT_EQ(showing(), 2);
}

TEST_F(Page39, RestartingWithTheSecondShowingKeepsItOneMoreTick) {
    press("iniciar");
    tick();
    ASSERT_EQ(showing(), 2);
    press("iniciar");  // while running
    EXPECT_TRUE(s->timer("tiempo").Enabled());
    tick();
    EXPECT_EQ(showing(), 2);
    tick();
    EXPECT_EQ(showing(), 1);

    // After a stop with the second showing, a new start changes the picture only at its second tick.
    tick();
    press("parar");
    ASSERT_EQ(showing(), 2);
    press("iniciar");
    tick();
    EXPECT_EQ(showing(), 2);
    tick();
    EXPECT_EQ(showing(), 1);
}

TEST_F(Page39, TheRealTimerSwapsOnceASecond) {
    press("iniciar");
    QTest::qWait(600);
    EXPECT_EQ(showing(), 1);
    QTest::qWait(600);  // 1.2 s after the press
    EXPECT_EQ(showing(), 2);
}

TEST_F(Page39, LeavingWhileRunningStopsEverythingAndComingBackShowsTheDesign) {
    press("iniciar");
    tick();
    ASSERT_EQ(showing(), 2);
    s->button("Command3").click();
    EXPECT_EQ(program().loaded("ilu039"), nullptr);
    QTest::qWait(1200);  // more than an interval: no tick of the old page may come
    EXPECT_EQ(vars().alterna, -1);
    program().loaded("ilu040")->button("Command2").click();
    settle();
    s = program().loaded("ilu039");
    ASSERT_NE(s, nullptr);
    expectDesignState();
    EXPECT_EQ(vars().alterna, -1);  // kept, and set again by the next "iniciar"
    press("iniciar");
    tick();
    EXPECT_EQ(showing(), 2);
    EXPECT_TRUE(ends.empty());
}

TEST_F(Page39, TheExtraButtonsInsidePicture1NeverShowOrReact) {
    const QWidget& picture1 = *s->widget("Picture1");
    for (const char* name : {"Command4", "Command5", "Command6"}) {
        SCOPED_TRACE(name);
        const QWidget& b = s->button(name);
        EXPECT_EQ(b.parentWidget(), &picture1);
        EXPECT_FALSE(picture1.rect().intersects(b.geometry()));
        s->button(name).click();
        EXPECT_EQ(program().loaded("ilu039"), s);
    }
    EXPECT_EQ(program().loadedScreens().size(), 1u);
}

}  // namespace
