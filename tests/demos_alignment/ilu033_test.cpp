// Page 33: the café wall, drawn once after opening and again on every change of either bar.

#include "atlas_page.h"

#include <QTest>

using shell::DrawOp;
using shell::PictureBox;
using shell::Screen;

namespace {

struct Rect {
    double x1, y1, x2, y2;
    bool operator==(const Rect&) const = default;
};

// The wall as the page's numbers describe it: six bands e thick, five courses of five tiles,
// courses 2 and 4 shifted by d.
struct Wall {
    std::vector<Rect> bands, tiles;
};

Wall expectedWall(int e, int d) {
    Wall w;
    w.bands.push_back({0, 0, 600, double(e)});
    for (int i = 1; i <= 5; ++i) {
        const double bottom = i * e + 30 * (i - 1), top = i * e + 30 * i;
        const int start = i % 2 == 0 ? d : 0;
        for (int k = 0; k < 5; ++k)
            w.tiles.push_back({double(start + 40 * k), bottom, double(start + 40 * k + 20), top});
        w.bands.push_back({0, top, 600, top + e});
    }
    return w;
}

// Splits one complete drawing of the wall out of the log: Cls, Scale, then solid boxes only.
Wall drawnWall(const std::vector<DrawOp>& ops) {
    Wall w;
    EXPECT_EQ(ops.size(), 2u + 31u);
    if (ops.size() != 33u)
        return w;
    EXPECT_EQ(ops[0].type, DrawOp::Cls);
    EXPECT_EQ(ops[1].type, DrawOp::Scale);
    EXPECT_EQ(ops[1].a, QPointF(0, 200));
    EXPECT_EQ(ops[1].b, QPointF(200, 0));
    for (std::size_t i = 2; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        EXPECT_EQ(op.type, DrawOp::Box);
        EXPECT_TRUE(op.filled);
        EXPECT_EQ(op.fill, op.colour);  // each box solid in one colour
        EXPECT_EQ(op.width, 1);
        const Rect r{op.a.x(), op.a.y(), op.b.x(), op.b.y()};
        if (op.colour == shell::kGreen)
            w.bands.push_back(r);
        else if (op.colour == shell::kBlack)
            w.tiles.push_back(r);
        else
            ADD_FAILURE() << "box in colour " << op.colour;
    }
    return w;
}

class Page33 : public AtlasPage {
protected:
    // Opens the page and lets the one-shot timer make the first drawing.
    void SetUp() override {
        s = &program().Show("ilu033");
        waitForLog(33);
    }
    // Lets the event loop run until `dib` has logged `count` operations (the 1 ms timer may come
    // late on a busy machine), and a little longer, so that a tick too many would show.
    void waitForLog(std::size_t count) {
        for (int i = 0; i < 200 && dib().drawLog().size() < count; ++i)
            QTest::qWait(10);
        QTest::qWait(20);
    }
    PictureBox& dib() { return s->pictureBox("dib"); }
    // The last complete drawing of the wall.
    Wall lastWall() {
        const auto& log = dib().drawLog();
        if (log.size() < 33u) {
            ADD_FAILURE() << "no complete wall drawn";
            return {};
        }
        return drawnWall({log.end() - 33, log.end()});
    }
    void expectWall(int e, int d) {
        const Wall got = lastWall(), want = expectedWall(e, d);
        EXPECT_EQ(got.bands, want.bands);
        EXPECT_EQ(got.tiles, want.tiles);
    }
    Screen* s = nullptr;
};

TEST_F(Page33, OpeningDrawsTheWallOnceFromTheDesignValues) {
    EXPECT_EQ(s->scrollBar("espe").Value(), 1);
    EXPECT_EQ(s->scrollBar("despla").Value(), 10);
    ASSERT_EQ(dib().drawLog().size(), 33u);
    expectWall(1, 10);
    // Spot checks of the page's own numbers: the band above course 3, the first tile of course 2.
    const Wall w = lastWall();
    EXPECT_EQ(w.bands[3], (Rect{0, 93, 600, 94}));
    EXPECT_EQ(w.tiles[5], (Rect{10, 32, 30, 62}));
    EXPECT_EQ(w.tiles[24], (Rect{160, 125, 180, 155}));

    // The timer switched itself off: no second drawing.
    EXPECT_FALSE(s->timer("tiempo").Enabled());
    QTest::qWait(20);
    EXPECT_EQ(dib().drawLog().size(), 33u);
}

TEST_F(Page33, EveryChangeRedrawsTheWholeWallFromBothBars) {
    struct Step {
        const char* bar;
        int value, e, d;
    };
    for (const Step& st : {Step{"despla", 0, 1, 0}, Step{"espe", 5, 5, 0}, Step{"despla", 9, 5, 9}, Step{"espe", 4, 4, 9}}) {
        SCOPED_TRACE(testing::Message() << st.bar << " " << st.value);
        const std::size_t before = dib().drawLog().size();
        s->scrollBar(st.bar).setValue16(st.value);
        EXPECT_EQ(dib().drawLog().size(), before + 33u);
        expectWall(st.e, st.d);
    }
}

TEST_F(Page33, ShiftRunsBackwardsFromTenAtTheLeftEnd) {
    shell::ScrollBar& despla = s->scrollBar("despla");
    EXPECT_EQ(despla.value(), 0);  // thumb at the left end
    despla.triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the right arrow
    EXPECT_EQ(despla.Value(), 9);
    expectWall(1, 9);
    despla.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(despla.Value(), 0);
    expectWall(1, 0);
}

// Real pixels: tiles black, the spaces between them the box's background, bands green across the box.
TEST_F(Page33, TheWallOnScreen) {
    s->scrollBar("espe").setValue16(5);
    const QImage img = dib().grabInner();
    const QRgb background = img.pixel(dib().toDevice({195, 195}).toPoint());
    auto at = [&](double x, double y) { return img.pixel(dib().toDevice({x, y}).toPoint()); };
    EXPECT_EQ(at(10, 20), qRgb(0, 0, 0));        // course 1, tile 0
    EXPECT_EQ(at(30, 20), background);           // course 1, space
    EXPECT_EQ(at(25, 55), qRgb(0, 0, 0));        // course 2, first tile (10 to 30)
    EXPECT_EQ(at(45, 55), background);           // course 2, space (30 to 50)
    EXPECT_EQ(at(185, 55), qRgb(0, 0, 0));       // course 2, last tile (170 to 190)
    EXPECT_EQ(at(198, 37.5), qRgb(0, 255, 0));   // band above course 1 reaches the right edge
    EXPECT_EQ(at(100, 177.5), qRgb(0, 255, 0));  // the top band, y 175 to 180
    EXPECT_NE(background, qRgb(0, 255, 0));
    EXPECT_NE(background, qRgb(0, 0, 0));
}

TEST_F(Page33, AChangeBeforeTheFirstTickDrawsAndTheTickDrawsAgain) {
    program().Unload("ilu033");
    settle();
    s = &program().Show("ilu033");
    s->scrollBar("espe").setValue16(2);  // before the event loop has run the timer
    EXPECT_EQ(dib().drawLog().size(), 33u);
    waitForLog(66);
    ASSERT_EQ(dib().drawLog().size(), 66u);
    const auto& log = dib().drawLog();
    EXPECT_TRUE(std::equal(log.begin(), log.begin() + 33, log.begin() + 33));
    expectWall(2, 10);
}

TEST_F(Page33, LeavingBeforeTheFirstTickAndComingBackDrawsTheDesignWall) {
    s->scrollBar("espe").setValue16(4);
    s->scrollBar("despla").setValue16(3);
    program().Unload("ilu033");
    s = &program().Show("ilu033");
    // Leave again at once, before the new page's one-shot timer could tick.
    s->button("Command3").click();
    QTest::qWait(30);
    EXPECT_EQ(program().loaded("ilu033"), nullptr);
    program().loaded("ilu034")->button("Command2").click();
    s = program().loaded("ilu033");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(dib().drawLog().empty());
    waitForLog(33);
    EXPECT_EQ(dib().drawLog().size(), 33u);
    expectWall(1, 10);
    EXPECT_TRUE(ends.empty());
}

}  // namespace
