// Page 88: a black square shown for v x 20 ms and one display frame, then a black frame round its
// place. The trial holds the thread; what the user does meanwhile is handled after it.

#include "tests/demos_alignment/atlas_page.h"
#include "demos/contrast/ilu088.h"

#include <QAbstractSlider>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <chrono>

using shell::Colour;
using shell::Screen;
using Clock = std::chrono::steady_clock;

namespace {

class Page88 : public AtlasPage {
protected:
    // One paint put on the display by the page (a trial makes two, a change of the bar one), and
    // what it showed: the square's middle and the part of the frame left of the square.
    struct Paint {
        Clock::time_point at;
        Colour square, frame;
        QColor squarePixel, framePixel;
    };

    void SetUp() override {
        program().hooks.painted = [this](Screen& screen) {
            if (screen.name() != QLatin1String("ilu088"))
                return;
            const QImage img = screen.pictureBox("Picture2").grab().toImage();
            paints.push_back({Clock::now(), screen.pictureBox("cuadro").backColor(), screen.shape("marco").borderColor(),
                              img.pixelColor(px(854, 1100)), img.pixelColor(px(257, 1100) + QPoint(3, 0))});
            if (duringTrial && paints.size() == 1)
                duringTrial();
        };
        s = &open("ilu088");
    }
    static QPoint px(int x, int y) { return QPoint(shell::toPixels(x), shell::toPixels(y)); }
    void trial() { s->button("ejecutar").click(); }
    // A click the user makes on `button` now: it waits in the queue like any input.
    static void postClick(QWidget& button) {
        const QPointF at = QRectF(button.rect()).center();
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton,
                                                             Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton,
                                                             Qt::NoButton, Qt::NoModifier));
    }
    void expectCleared() {
        EXPECT_EQ(s->pictureBox("cuadro").backColor(), shell::kWhite);
        EXPECT_EQ(s->shape("marco").borderColor(), shell::kWhite);
    }

    Screen* s = nullptr;
    std::vector<Paint> paints;
    std::function<void()> duringTrial;
};

TEST_F(Page88, ATrialShowsTheSquareBlackThenTheFrameBlackAroundAWhiteSquare) {
    expectCleared();
    EXPECT_EQ(s->scrollBar("cursor").Value(), 0);
    trial();  // at 0 still one paint with the square black
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[0].square, shell::kBlack);
    EXPECT_EQ(paints[0].frame, shell::kWhite);
    EXPECT_EQ(paints[0].squarePixel, QColor(Qt::black));
    EXPECT_EQ(paints[0].framePixel, QColor(Qt::white));
    // The square white and the frame black in the one paint that ends the trial.
    EXPECT_EQ(paints[1].square, shell::kWhite);
    EXPECT_EQ(paints[1].frame, shell::kBlack);
    EXPECT_EQ(paints[1].squarePixel, QColor(Qt::white));
    EXPECT_EQ(paints[1].framePixel, QColor(Qt::black));
    settle();
    EXPECT_EQ(paints.size(), 2u);
}

// Records the square's and the frame's colours each time the square is painted.
class PaintWatch : public QObject {
public:
    PaintWatch(Screen& s) : s_(s) { s.pictureBox("cuadro").installEventFilter(this); }
    std::vector<std::pair<Colour, Colour>> seen;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            seen.emplace_back(s_.pictureBox("cuadro").backColor(), s_.shape("marco").borderColor());
        return false;
    }

private:
    Screen& s_;
};

// The square never shows white before the frame is black: no paint comes between the two.
TEST_F(Page88, TheSquareTurnsWhiteAndTheFrameBlackInOnePaint) {
    PaintWatch watch(*s);
    trial();
    settle();
    using P = std::pair<Colour, Colour>;
    auto states = watch.seen;  // the same state painted again changes nothing on the screen
    states.erase(std::unique(states.begin(), states.end()), states.end());
    EXPECT_EQ(states, (std::vector<P>{{shell::kBlack, shell::kWhite}, {shell::kWhite, shell::kBlack}}));
}

TEST_F(Page88, TheFrameStaysBlackUntilTheBarMoves) {
    trial();
    trial();  // without moving the bar: the square flashes inside the black frame
    ASSERT_EQ(paints.size(), 4u);
    EXPECT_EQ(paints[2].square, shell::kBlack);
    EXPECT_EQ(paints[2].frame, shell::kBlack);
    EXPECT_EQ(paints[3].frame, shell::kBlack);
    // An arrow click and a click in the track both clear square and frame.
    for (auto action : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderPageStepAdd}) {
        trial();
        s->scrollBar("cursor").triggerAction(action);
        expectCleared();
        settle();
        EXPECT_EQ(s->pictureBox("Picture2").grab().toImage().pixelColor(px(257, 1100) + QPoint(3, 0)), QColor(Qt::white));
    }
    EXPECT_EQ(s->scrollBar("cursor").Value(), 2);
}

// From the paint of the black square to the paint of the white one: v x 20 ms and a frame, never
// less; the test allows the machine some slack above it.
TEST_F(Page88, TheShowingTimeGrowsLinearlyWithTheBar) {
    const auto frame = s->displayFrame();
    std::vector<double> shown;
    for (int v : {0, 2, 5}) {
        SCOPED_TRACE(v);
        s->scrollBar("cursor").setValue16(v);
        paints.clear();
        trial();
        ASSERT_EQ(paints.size(), 2u);
        const auto took = paints[1].at - paints[0].at;
        const auto intended = v * demos::ilu088::kStep + frame;
        EXPECT_GE(took, intended);
        EXPECT_LT(took, intended + std::chrono::milliseconds(40));
        shown.push_back(std::chrono::duration<double, std::milli>(took).count());
    }
    EXPECT_NEAR(shown[2] - shown[0], 100, 20);
    EXPECT_NEAR(shown[1] - shown[0], 40, 20);
}

TEST_F(Page88, ClicksDuringATrialAreHandledAfterItInOrderNoneLost) {
    s->scrollBar("cursor").setValue16(3);
    paints.clear();  // the change painted too
    bool left = false;
    duringTrial = [&] {
        postClick(s->button("ejecutar"));
        postClick(s->button("ejecutar"));
        postClick(s->button("Command3"));
    };
    trial();
    // Nothing of what was clicked ran inside the trial.
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(program().loaded("ilu088"), s);
    duringTrial = nullptr;
    const auto paintsBefore = [&] { return paints.size(); };
    program().hooks.displayed = [&](Screen& screen) {
        if (screen.name() == QLatin1String("ilu089")) {
            left = true;
            EXPECT_EQ(paintsBefore(), 6u);  // both trials ran before the page was left
        }
    };
    settle(10);
    EXPECT_TRUE(left);
    EXPECT_EQ(paints.size(), 6u);
    EXPECT_EQ(program().loaded("ilu088"), nullptr);
    ASSERT_NE(program().loaded("ilu089"), nullptr);
    // Nothing of the page paints or ticks afterwards.
    QTest::qWait(100);
    EXPECT_EQ(paints.size(), 6u);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Page88, ANewVisitStartsClearedAtZero) {
    s->scrollBar("cursor").setValue16(4);
    trial();
    s = &leaveAndComeBack("ilu088");
    EXPECT_EQ(s->scrollBar("cursor").Value(), 0);
    expectCleared();
}

}  // namespace
