// The atlas without a mouse, and zoomed.

#include "app/atlas.h"
#include "demos/lines/ilu003.h"
#include "shell/key_repeats.h"
#include "shell/zoom.h"
#include "test_screens.h"

#include <QAccessible>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <optional>
#include <set>

using namespace shell;

namespace {

class AtlasKeys : public ::testing::Test {
protected:
    void SetUp() override {
        setTwipsPerPixel(15);
        setZoom(1);
        program().hooks.end = [this](int code) { ends.push_back(code); };
        program().hooks.messageBox = [](const QString&, const QString&) {};
        program().hooks.availableArea = [this] { return available; };
    }
    void TearDown() override { setZoom(1); }
    Program& program() { return atlas.program(); }
    std::set<QString> loaded() {
        auto v = program().loadedScreens();
        return {v.begin(), v.end()};
    }
    // The screen in front: whatever is loaded besides the backdrop.
    Screen& front() {
        for (const QString& name : program().loadedScreens())
            if (name != "fondo")
                return *program().loaded(name);
        return *program().loaded("fondo");
    }
    // A key as the user types it into the active window, on its focused control if there is one.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        Screen& s = front();
        QApplication::setActiveWindow(&s.window());
        QTest::keyClick(s.window().windowHandle(), key, mods);
        settle();
    }
    espejismar::Atlas atlas;
    std::vector<int> ends;
    QRect available{0, 0, 1920, 1080};
};

TEST_F(AtlasKeys, TheWholeWalkWithoutAMouse) {
    atlas.start();
    press(Qt::Key_Return);  // "Iniciar"
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "indice"}));
    press(Qt::Key_3);  // the third family: contrast
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu052"}));
    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu053"}));
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu052"}));
    press(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "indice"}));
    EXPECT_TRUE(ends.empty());
    press(Qt::Key_Escape);  // "Terminar y salir"
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(AtlasKeys, EachKeyOpensWhatItsEntryOpens) {
    const std::pair<Qt::Key, const char*> entries[] = {
        {Qt::Key_1, "ilu001"}, {Qt::Key_2, "ilu043"}, {Qt::Key_3, "ilu052"}, {Qt::Key_4, "ilu096"}, {Qt::Key_5, "ilu111"},
    };
    program().Show("fondo");
    for (auto [key, page] : entries) {
        program().Show("indice");
        press(key);
        EXPECT_EQ(loaded(), (std::set<QString>{"fondo", page})) << page;
        program().Unload(page);
    }
    // Keys no entry has, and the ends of the sequence, change nothing.
    program().Show("indice");
    press(Qt::Key_6);
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "indice"}));
    program().Unload("indice");
    program().Show("ilu001");
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu001"}));
    program().Unload("ilu001");
    program().Show("ilu117");
    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu117"}));
}

TEST_F(AtlasKeys, EscapeOnTheCoverIsSalir) {
    atlas.start();
    press(Qt::Key_Escape);
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(AtlasKeys, PlainArrowsStayWithTheFocusedScrollBar) {
    program().Show("fondo");
    Screen& s = program().Show("ilu014");
    ScrollBar& bar = s.scrollBar("alargar");
    bar.setFocus();
    int moved = 0;
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}) {
        press(k);
        moved = std::max(moved, bar.value());
    }
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu014"}));
    EXPECT_GT(moved, 0);  // the arrows moved the bar
    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu015"}));
}

// A held key as X delivers it: the press, then after a delay pairs of a release and a press with
// one time stamp, then the release. The toolkit marks only the pairs it saw whole.
TEST(KeyRepeats, TellsAHeldKeysRepeatsFromNewPresses) {
    KeyRepeats repeats;
    QObject target;
    struct Step {
        QEvent::Type type;
        quint32 scanCode;
        quint64 at;
        bool marked;    // the toolkit's own mark
        bool repeated;  // for presses: what KeyRepeats must say
    };
    const Step steps[] = {
        {QEvent::ShortcutOverride, 114, 1000, false, false},  // Alt+Right pressed
        {QEvent::KeyRelease, 114, 1660, true, false},
        {QEvent::ShortcutOverride, 114, 1660, true, true},    // a pair the toolkit saw whole
        {QEvent::KeyRelease, 114, 1700, false, false},
        {QEvent::ShortcutOverride, 114, 1700, false, true},   // a pair whose press came late
        {QEvent::KeyPress, 114, 1700, false, true},
        {QEvent::KeyRelease, 114, 1740, false, false},        // let go
        {QEvent::ShortcutOverride, 114, 2300, false, false},  // pressed again
        {QEvent::KeyRelease, 114, 2380, false, false},
        {QEvent::ShortcutOverride, 113, 2380, false, false},  // another key at the same moment
        {QEvent::KeyRelease, 0, 2400, false, false},          // keys without a scan code (made by a
        {QEvent::ShortcutOverride, 0, 2400, false, false},    // program) count by the mark alone
        {QEvent::ShortcutOverride, 0, 2440, true, true},
    };
    int i = 0;
    for (const Step& s : steps) {
        QKeyEvent e(s.type, Qt::Key_Right, Qt::AltModifier, s.scanCode, 0, 0, QString(), s.marked);
        e.setTimestamp(s.at);
        QCoreApplication::sendEvent(&target, &e);
        if (s.type != QEvent::KeyRelease)
            EXPECT_EQ(repeats.repeating(), s.repeated) << "step " << i;
        ++i;
    }
}

TEST_F(AtlasKeys, ARepeatedKeyTurnsNoPage) {
    program().Show("fondo");
    Screen& page = program().Show("ilu010");
    QApplication::setActiveWindow(&page.window());
    QTest::simulateEvent(page.window().windowHandle(), true, Qt::Key_Right, Qt::AltModifier, QString(), true);
    settle();
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu010"}));
    QTest::simulateEvent(page.window().windowHandle(), true, Qt::Key_Right, Qt::AltModifier, QString(), false);
    settle();
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu011"}));
}

TEST_F(AtlasKeys, ZoomStepsStopAtWhatTheScreenHolds) {
    EXPECT_EQ(zoomIn(1, 3), 1.25);
    EXPECT_EQ(zoomIn(2.5, 3), 3);
    EXPECT_EQ(zoomIn(3, 3), 3);
    EXPECT_EQ(zoomIn(1.75, 1.9), 1.75);
    EXPECT_EQ(zoomOut(1.25), 1);
    EXPECT_EQ(zoomOut(1), 1);
    // A page is 632 x 453 pixels at 100 %; 1280 x 1024 holds it at 200 %, not at 250 %.
    available = QRect(0, 0, 1280, 1024);
    program().Show("fondo");
    program().Show("ilu002");
    for (int i = 0; i < 10; ++i)
        press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 2.0);
    available = QRect(0, 0, 800, 600);
    EXPECT_EQ(program().largestZoom(), 1.25);
    available = QRect(0, 0, 600, 400);  // smaller than a page: 100 % all the same
    EXPECT_EQ(program().largestZoom(), 1.0);
}

TEST_F(AtlasKeys, AtTwiceTheZoomEveryControlIsTwiceAsLargeAndCtrl0GivesBackTheLayout) {
    program().Show("fondo");
    program().Show("ilu003");
    auto geometries = [this] {
        std::map<QString, QRect> g;
        for (QWidget* w : front().window().findChildren<QWidget*>())
            g[w->objectName()] = w->geometry();
        return g;
    };
    const auto at100 = geometries();
    const QFont font100 = front().button("iniciar").font();
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_Equal, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(zoom(), 2.0);
    const auto at200 = geometries();
    ASSERT_EQ(at200.size(), at100.size());
    for (const auto& [name, r] : at100) {
        const QRect z = at200.at(name);
        EXPECT_LE(std::abs(z.left() - 2 * r.left()), 1) << name.toStdString();
        EXPECT_LE(std::abs(z.top() - 2 * r.top()), 1) << name.toStdString();
        EXPECT_LE(std::abs(z.left() + z.width() - 2 * (r.left() + r.width())), 1) << name.toStdString();
        EXPECT_LE(std::abs(z.top() + z.height() - 2 * (r.top() + r.height())), 1) << name.toStdString();
    }
    EXPECT_DOUBLE_EQ(front().button("iniciar").font().pointSizeF(), 2 * font100.pointSizeF());
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 1.75);
    press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 1.0);
    EXPECT_EQ(geometries(), at100);
    EXPECT_EQ(front().button("iniciar").font(), font100);

    // Ctrl with the wheel: a notch a step; the wheel alone leaves the zoom alone.
    auto turn = [this](int delta, Qt::KeyboardModifiers mods) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(front().window().windowHandle(), &wheel);
        settle();
    };
    turn(120, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 1.25);
    turn(120, {});
    EXPECT_EQ(zoom(), 1.25);
    turn(-120, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 1.0);
}

// A scroll bar grows with the zoom, arrows and all: the short bars of pages 6 and 27 (492 twips,
// hardly more than their two arrows) show no track and no thumb to drag at any zoom if they show
// none at 100 %.
TEST_F(AtlasKeys, ScrollBarArrowsGrowWithTheZoom) {
    program().Show("fondo");
    struct Part {
        int arrow;        // width (height) of each arrow along the bar
        int thumb, track;  // lengths along the bar
    };
    const auto parts = [](ScrollBar& bar) {
        const auto along = [&bar](QRect r) { return bar.orientation() == Qt::Horizontal ? r.width() : r.height(); };
        return Part{along(barPart(bar, QStyle::SC_ScrollBarAddLine)), along(barPart(bar, QStyle::SC_ScrollBarSlider)),
                    along(barPart(bar, QStyle::SC_ScrollBarGroove))};
    };
    const std::pair<const char*, const char*> bars[] = {
        {"ilu006", "horizontal"}, {"ilu006", "vertical"}, {"ilu027", "espesor1"}, {"ilu014", "alargar"}};
    for (auto [page, name] : bars) {
        std::optional<Part> at100;
        for (double z : zoomSteps()) {
            SCOPED_TRACE(std::string(page) + " " + name + " at " + std::to_string(z));
            setZoom(z);
            ScrollBar& bar = program().Show(page).scrollBar(name);
            const Part now = parts(bar);
            if (!at100) {
                at100 = now;
                ASSERT_GT(now.arrow, 0);
            }
            EXPECT_LE(std::abs(now.arrow - at100->arrow * z), 1.0);
            EXPECT_EQ(now.thumb > 0, at100->thumb > 0);
            EXPECT_LE(std::abs(now.track - at100->track * z), 2.0);
            program().Unload(page);
        }
        setZoom(1);
    }
}

// The red pixels of page 3's figure b after one tick, as a box in the picture box `base`.
QRect figureB(Screen& s) {
    s.button("iniciarb").click();
    QTest::qWait(600);
    s.button("pararb").click();
    const QImage img = s.pictureBox("base").grabInner();
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == QColor(255, 0, 0))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(AtlasKeys, ALivePageComesBackAtRestAndDrawsItsFiguresAtTheDoubledPlaces) {
    program().Show("fondo");
    Screen& s = program().Show("ilu003");
    const QRect at100 = figureB(s);
    ASSERT_FALSE(at100.isEmpty());
    s.button("iniciar").click();  // figure a turning when the zoom changes
    QTest::qWait(600);
    const std::int16_t fasea = s.vars<demos::ilu003::Vars>().fasea;
    ASSERT_EQ(fasea, -1);
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(zoom(), 2.0);
    Screen& again = front();
    EXPECT_FALSE(again.timer("tiempoa").Enabled());  // at rest, as on a new visit
    EXPECT_EQ(again.vars<demos::ilu003::Vars>().fasea, fasea);  // its variables as they were
    const QRect at200 = figureB(again);
    EXPECT_LE(std::abs(at200.left() - 2 * at100.left()), 2);
    EXPECT_LE(std::abs(at200.top() - 2 * at100.top()), 2);
    EXPECT_LE(std::abs(at200.right() - (2 * at100.right() + 1)), 2);
    EXPECT_LE(std::abs(at200.bottom() - (2 * at100.bottom() + 1)), 2);
}

}  // namespace

namespace {

// What a screen reader finds on the index: the entries as buttons that say what they open, and
// pressing one does what a click does.
TEST_F(AtlasKeys, ScreenReadersFindTheEntriesAsButtons) {
    program().Show("fondo");
    Screen& index = program().Show("indice");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&index.window());
    ASSERT_NE(window, nullptr);
    std::map<QString, QAccessibleInterface*> buttons;
    for (int i = 0; i < window->childCount(); ++i)
        if (QAccessibleInterface* c = window->child(i); c && c->role() == QAccessible::Button)
            buttons[c->text(QAccessible::Name)] = c;
    ASSERT_EQ(buttons.size(), 6u);
    EXPECT_TRUE(buttons.count("Ilusiones de movimiento y profundidad"));
    EXPECT_TRUE(buttons.at("Terminar y salir")->text(QAccessible::Description).contains("Escape"));
    QAccessibleInterface* ambiguity = buttons.at("Ilusiones de ambigüedad");
    EXPECT_TRUE(ambiguity->rect().isValid());
    ambiguity->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu043"}));
    EXPECT_FALSE(ambiguity->isValid());  // the index is gone

    Screen& page = *program().loaded("ilu043");
    EXPECT_EQ(page.button("Command3").accessibleName(), "Página siguiente");
    EXPECT_TRUE(page.button("Command2").accessibleDescription().contains("42"));
}

}  // namespace
