#include "test_screens.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace shell;

namespace {

struct Bar {
    int min, max, value, small, large;
};

class ScrollBarTest : public ::testing::Test {
protected:
    ScrollBar& make(Bar b, Kind kind = Kind::HScrollBar) {
        t.program.define("barras", [b, kind] {
            return ScreenDesign{.name = "barras", .caption = "barras", .width = 6000, .height = 4000,
                                .controls = {{.kind = kind, .name = "bar",
                                              .rect = kind == Kind::HScrollBar ? TwipsRect{0, 0, 3000, 252} : TwipsRect{0, 0, 252, 3000},
                                              .min = b.min, .max = b.max, .value = b.value, .smallChange = b.small, .largeChange = b.large}}};
        }, [this](Screen& s) { s.onChange("bar", [this] { changes.push_back(screen->scrollBar("bar").Value()); }); });
        screen = &t.program.Show("barras");
        settle();
        return screen->scrollBar("bar");
    }
    // Where a part of the bar is, as the style draws it.
    static QPoint centreOf(ScrollBar& bar, QStyle::SubControl part) { return barPart(bar, part).center(); }
    static void click(ScrollBar& bar, QPoint at) {
        QTest::mousePress(&bar, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, at);
    }
    TestProgram t;
    Screen* screen = nullptr;
    std::vector<int> changes;
};

TEST_F(ScrollBarTest, LoadingRaisesNoChangeAndShowsTheDesignValue) {
    ScrollBar& bar = make({90, 10, 90, 10, 1});
    EXPECT_EQ(bar.Value(), 90);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollBarTest, ArrowAndPageClicksWithMinAboveMax) {
    // Min 90 on the left, Max 10 on the right: the right arrow lowers Value.
    ScrollBar& bar = make({90, 10, 90, 10, 1});
    click(bar, centreOf(bar, QStyle::SC_ScrollBarSubLine));  // already at Min: nothing
    EXPECT_TRUE(changes.empty());
    click(bar, centreOf(bar, QStyle::SC_ScrollBarAddLine));
    click(bar, centreOf(bar, QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(changes, (std::vector<int>{80, 70}));
    click(bar, centreOf(bar, QStyle::SC_ScrollBarAddPage));
    EXPECT_EQ(changes.back(), 69);
    click(bar, centreOf(bar, QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(changes, (std::vector<int>{80, 70, 69, 79}));
}

TEST_F(ScrollBarTest, ValueNeverPassesItsEnds) {
    ScrollBar& bar = make({-50, 50, 45, 5, 20});
    click(bar, centreOf(bar, QStyle::SC_ScrollBarAddLine));
    click(bar, centreOf(bar, QStyle::SC_ScrollBarAddLine));  // at Max already
    EXPECT_EQ(changes, (std::vector<int>{50}));
    click(bar, centreOf(bar, QStyle::SC_ScrollBarSubPage));
    EXPECT_EQ(changes.back(), 30);
}

// Left and Up step toward the left (top) end, which stands for Min; Right and Down toward the other
// end; on both orientations and whichever of Min and Max is larger. Each key must do what a click
// on its arrow does.
TEST_F(ScrollBarTest, ArrowKeysWithFocusActLikeTheArrows) {
    struct Case {
        Kind kind;
        Bar bar;
    };
    const Case bars[] = {
        {Kind::HScrollBar, {0, 200, 100, 3, 20}},
        {Kind::HScrollBar, {90, 10, 50, 3, 20}},
        {Kind::VScrollBar, {-50, 50, 0, 3, 20}},
        {Kind::VScrollBar, {50, -50, 0, 3, 20}},
    };
    struct Key {
        Qt::Key key;
        QStyle::SubControl arrow;  // the arrow it stands for
        bool towardMin;
    };
    const Key keys[] = {
        {Qt::Key_Left, QStyle::SC_ScrollBarSubLine, true},
        {Qt::Key_Up, QStyle::SC_ScrollBarSubLine, true},
        {Qt::Key_Right, QStyle::SC_ScrollBarAddLine, false},
        {Qt::Key_Down, QStyle::SC_ScrollBarAddLine, false},
    };
    for (const Case& c : bars) {
        ScrollBar& bar = make(c.bar, c.kind);
        const int towardMax = c.bar.max > c.bar.min ? 1 : -1;
        for (const Key& k : keys) {
            SCOPED_TRACE(testing::Message() << (c.kind == Kind::HScrollBar ? "horizontal" : "vertical") << " Min "
                                            << c.bar.min << " Max " << c.bar.max << " key " << k.key);
            const int expected = c.bar.value + (k.towardMin ? -towardMax : towardMax) * c.bar.small;
            bar.setFocus();
            QTest::keyClick(&bar, k.key);
            EXPECT_EQ(bar.Value(), expected);
            bar.setValue16(c.bar.value);
            click(bar, centreOf(bar, k.arrow));
            EXPECT_EQ(bar.Value(), expected);
            bar.setValue16(c.bar.value);
        }
        t.program.Unload("barras");
        settle();
    }
}

TEST_F(ScrollBarTest, KeysRaiseOneChangeAndStopAtTheEnds) {
    ScrollBar& bar = make({0, 200, 0, 1, 1});
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_Left);  // already at Min
    EXPECT_TRUE(changes.empty());
    QTest::keyClick(&bar, Qt::Key_Right);
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

TEST_F(ScrollBarTest, ARightClickOpensNoMenu) {
    ScrollBar& bar = make({0, 200, 0, 1, 1});
    bool opened = false;
    QTimer::singleShot(0, [&opened] {  // a menu would hold the event loop: close it
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), bar.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&bar, &e);
    settle();
    EXPECT_FALSE(opened);
}

TEST_F(ScrollBarTest, ADragChangesOnceAtRelease) {
    ScrollBar& bar = make({0, 200, 0, 1, 1});
    const QPoint start = centreOf(bar, QStyle::SC_ScrollBarSlider);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, bar.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&bar, &e);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int dx = 10; dx <= 80; dx += 10)
        send(QEvent::MouseMove, start + QPoint(dx, 0), Qt::LeftButton);
    EXPECT_TRUE(changes.empty());
    send(QEvent::MouseButtonRelease, start + QPoint(80, 0), Qt::NoButton);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_GT(changes[0], 0);
    EXPECT_EQ(changes[0], bar.Value());
}

}  // namespace
