#include "test_screens.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace shell;

namespace {

struct Counters {
    int ticks = 0;
    int visits = 0;
};

// A screen with a fast timer, a button that unloads its own screen and then goes on using its
// controls, and a scroll bar whose design value the second visit must show again.
void defineTicker(Program& p, std::vector<QString>* log) {
    p.define("reloj", [] {
        return ScreenDesign{.name = "reloj", .caption = "reloj", .width = 6000, .height = 4000,
                            .controls = {
                                {.kind = Kind::Button, .name = "salir", .rect = {0, 0, 1000, 372}, .caption = "salir"},
                                {.kind = Kind::HScrollBar, .name = "barra", .rect = {0, 600, 2000, 252}, .max = 10, .value = 3},
                                {.kind = Kind::PictureBox, .name = "caja", .rect = {0, 1000, 2000, 1000}},
                                {.kind = Kind::Timer, .name = "tiempo", .interval = 5, .enabled = false},
                            }};
    }, [&p, log](Screen& s) {
        Counters& c = s.vars<Counters>();
        s.onLoad([&c] { ++c.visits; });
        s.onTimer("tiempo", [&c, log] {
            ++c.ticks;
            log->push_back("tick");
        });
        s.onClick("salir", [&s, &p, log] {
            p.Unload("reloj");
            // The rest of the handler still runs, on a screen that is gone.
            s.timer("tiempo").setEnabled(true);
            s.pictureBox("caja").Line({0, 0}, {100, 100});
            log->push_back("after unload");
        });
    });
}

TEST(Lifecycle, UnloadStopsTimersAndNoEventOfTheScreenRunsAfterwards) {
    TestProgram t;
    std::vector<QString> log;
    defineTicker(t.program, &log);
    t.program.define("otra", [] { return ScreenDesign{.name = "otra", .caption = "otra", .width = 100, .height = 100}; });
    t.program.Show("otra");  // keeps the program alive
    Screen& s = t.program.Show("reloj");
    s.timer("tiempo").setEnabled(true);
    Counters& c = t.program.vars<Counters>("reloj");
    // The first paint of a window may take longer than many ticks on a busy machine.
    QElapsedTimer waited;
    waited.start();
    while (c.ticks == 0 && waited.elapsed() < 2000)
        QTest::qWait(10);
    EXPECT_GT(c.ticks, 0);

    s.button("salir").click();  // unloads its own screen from inside its handler
    EXPECT_EQ(t.program.loaded("reloj"), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())  // no screen followed: its window is gone
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == "reloj");
    const int ticksAtUnload = c.ticks;
    QTest::qWait(60);
    EXPECT_EQ(c.ticks, ticksAtUnload);
    EXPECT_EQ(log.back(), "after unload");
    EXPECT_TRUE(t.ends.empty());
}

TEST(Lifecycle, ASecondVisitShowsDesignStateAndKeepsModuleVariables) {
    TestProgram t;
    std::vector<QString> log;
    defineTicker(t.program, &log);
    t.program.define("otra", [] { return ScreenDesign{.name = "otra", .caption = "otra", .width = 100, .height = 100}; });
    t.program.Show("otra");
    {
        Screen& s = t.program.Show("reloj");
        s.scrollBar("barra").setValue16(9);
        s.timer("tiempo").setEnabled(true);
        s.pictureBox("caja").Line({0, 0}, {900, 900});
        t.program.Unload("reloj");
    }
    settle();
    Screen& again = t.program.Show("reloj");
    EXPECT_EQ(again.scrollBar("barra").Value(), 3);
    EXPECT_FALSE(again.timer("tiempo").Enabled());
    EXPECT_TRUE(again.pictureBox("caja").layer().isNull());  // nothing drawn
    EXPECT_EQ(t.program.vars<Counters>("reloj").visits, 2);
}

TEST(Lifecycle, TicksDueDuringAHandlerArriveAsOne) {
    TestProgram t;
    std::vector<QString> log;
    defineTicker(t.program, &log);
    Screen& s = t.program.Show("reloj");
    Timer& timer = s.timer("tiempo");
    timer.setEnabled(true);
    QTest::qWait(20);
    const int before = t.program.vars<Counters>("reloj").ticks;
    s.raise([] { QThread::msleep(60); });  // a long handler: a dozen intervals fall due
    QApplication::processEvents();
    EXPECT_EQ(t.program.vars<Counters>("reloj").ticks, before + 1);
}

TEST(Lifecycle, ARuntimeErrorInAHandlerIsShownThenEndsTheProgram) {
    TestProgram t;
    std::vector<QString> log;
    defineTicker(t.program, &log);
    Screen& s = t.program.Show("reloj");
    s.raise([] { toInt16(40000.0); });
    ASSERT_EQ(t.boxes.size(), 1u);
    EXPECT_TRUE(t.boxes[0].first.contains("desbordamiento"));
    EXPECT_EQ(t.ends, std::vector<int>{1});
    EXPECT_TRUE(t.program.loadedScreens().empty());
    s.raise([&log] { log.push_back("late"); });  // nothing runs once the program has ended
    EXPECT_TRUE(log.empty() || log.back() != "late");
}

}  // namespace

namespace {

TEST(Stacking, FirstListedLiesInFrontAndLabelsLieBeneathChildWindows) {
    TestProgram t;
    t.program.define("capas", [] {
        return ScreenDesign{.name = "capas", .caption = "capas", .width = 6000, .height = 4000,
                            .controls = {
                                {.kind = Kind::PictureBox, .name = "delante", .rect = {0, 0, 1500, 1500}},
                                {.kind = Kind::PictureBox, .name = "detras", .rect = {750, 750, 1500, 1500}},
                                {.kind = Kind::Label, .name = "rotulo", .rect = {0, 0, 3000, 3000}, .caption = "rótulo",
                                 .back = kRed},
                                {.kind = Kind::Frame, .name = "marco", .rect = {3000, 0, 1500, 1500}, .visible = false},
                                {.kind = Kind::Button, .name = "dentro", .parent = "marco", .rect = {0, 0, 600, 300}},
                            }};
    });
    Screen& s = t.program.Show("capas");
    settle();
    QWidget& w = s.window();
    const QPoint overlap = toPixels(QRect(1000, 1000, 10, 10)).topLeft();
    EXPECT_EQ(w.childAt(overlap), &s.pictureBox("delante"));
    EXPECT_EQ(w.childAt(toPixels(QRect(2000, 2000, 10, 10)).topLeft()), &s.pictureBox("detras"));
    // The label is painted on the window itself, under the picture boxes.
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(toPixels(QRect(2800, 2800, 1, 1)).topLeft())), QColor(255, 0, 0));
    EXPECT_NE(QColor(shot.pixel(overlap + QPoint(3, 3))), QColor(255, 0, 0));
    // A hidden frame hides what it holds.
    EXPECT_FALSE(s.button("dentro").isVisible());
}

}  // namespace

namespace {

// Timers faster than the display tick once a frame; a frame or slower keep their interval.
TEST(TimerPacing, IntervalsBelowAFrameTickOncePerFrame) {
    const int frame = frameMilliseconds();
    EXPECT_GE(frame, 2);
    EXPECT_LE(frame, 50);
    TestProgram t;
    t.program.define("ritmo", [] {
        return ScreenDesign{.name = "ritmo", .caption = "ritmo", .width = 3000, .height = 2000,
                            .controls = {
                                {.kind = Kind::Timer, .name = "uno", .interval = 1, .enabled = false},
                                {.kind = Kind::Timer, .name = "veinte", .interval = 20, .enabled = false},
                                {.kind = Kind::Timer, .name = "quinientos", .interval = 500, .enabled = false},
                            }};
    });
    Screen& s = t.program.Show("ritmo");
    struct Case {
        const char* timer;
        int interval, period;
    };
    for (const Case& c : {Case{"uno", 1, std::max(1, frame)}, Case{"veinte", 20, std::max(20, frame)},
                          Case{"quinientos", 500, 500}}) {
        EXPECT_EQ(s.timer(c.timer).Interval(), c.interval) << c.timer;  // the design value is kept
        EXPECT_EQ(s.timer(c.timer).period(), c.period) << c.timer;
    }

    // Counted against the clock: never faster than its period (under load it may be slower).
    for (const char* name : {"uno", "veinte"}) {
        SCOPED_TRACE(name);
        Timer& timer = s.timer(name);
        int ticks = 0;
        s.onTimer(name, [&ticks] { ++ticks; });
        QElapsedTimer clock;
        clock.start();
        timer.setEnabled(true);
        QTest::qWait(400);
        timer.setEnabled(false);
        const qint64 elapsed = clock.elapsed();
        EXPECT_GT(ticks, 0);
        EXPECT_LE(ticks, elapsed / timer.period() + 1);
    }
}

// The toolkit's own texts are Spanish: the message box's only button reads "Aceptar".
TEST(ToolkitTexts, TheMessageBoxButtonIsSpanish) {
    TestProgram t;
    QMessageBox box(QMessageBox::NoIcon, "error de procedimiento", "texto", QMessageBox::Ok);
    ASSERT_NE(box.button(QMessageBox::Ok), nullptr);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove('&'), "Aceptar");
}

}  // namespace

namespace {

// A window restored from maximized: its design size where it fits, smaller where it does not, and
// always with its frame, title bar included, inside the available area.
TEST(Restore, TheRestoredWindowFitsWithItsFrameAndIsCentred) {
    const QMargins frame(1, 20, 1, 5);
    struct Case {
        QSize client;
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        {{632, 453}, {0, 0, 1920, 1080}, {644, 321, 632, 453}},    // a page, centred
        {{632, 453}, {0, 30, 1920, 1050}, {644, 336, 632, 453}},   // below a panel at the top
        {{1580, 1132}, {0, 0, 1920, 1080}, {170, 20, 1580, 1055}}, // a page at 250 %: cut to fit
        {{2000, 1200}, {100, 0, 1280, 1024}, {101, 20, 1278, 999}},
    };
    for (const Case& c : cases) {
        const QRect r = restoredGeometry(c.client, frame, c.available);
        EXPECT_EQ(r, c.expected) << c.client.width() << "x" << c.client.height();
        EXPECT_TRUE(c.available.contains(r.marginsAdded(frame))) << c.client.width();
    }
}

}  // namespace
