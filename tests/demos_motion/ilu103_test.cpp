// Page 103: the jumps of the ring picture, read back from the position the window reports, at 96
// and at 120 dpi; stopping, restarting and leaving.

#include "demos/motion/ilu103.h"
#include "shell/zoom.h"
#include "tests/demos_lines/page_fixture.h"

#include "assets/drawings.h"
#include "metafile/wmf.h"

#include <QPainter>

#include <cmath>

using Vars = demos::ilu103::Vars;

namespace {

class Ilu103Test : public LivePageTest {
protected:
    void SetUp() override {
        LivePageTest::SetUp();
        s = &show("ilu103");
    }
    void TearDown() override {
        shell::setTwipsPerPixel(15);
        shell::setZoom(1);
    }
    Vars& vars() { return program().vars<Vars>("ilu103"); }
    void tick() { s->raise(s->timer("tiempo").onTimer); }
    shell::PictureBox& cuadro() { return s->pictureBox("cuadro"); }
    // Left as the page reads it back, on whole pixels.
    int left() { return shell::toInt16(cuadro().Left()); }

    shell::Screen* s = nullptr;
};

TEST_F(Ilu103Test, OpensAtRestWithTheRingPicture) {
    EXPECT_EQ(left(), 3240);
    EXPECT_EQ(shell::toInt16(cuadro().Top()), 1800);
    EXPECT_TRUE(cuadro().hasPicture());
    EXPECT_FALSE(s->timer("tiempo").Enabled());
    EXPECT_EQ(s->timer("tiempo").Interval(), 20);
    EXPECT_EQ(s->timer("tiempo").period(), std::max(20, shell::frameMilliseconds()));
    s->button("parar").click();  // before any "oscilar": nothing moves
    EXPECT_EQ(left(), 3240);
}

// "oscilar" to 3100 (as the pixels allow), then 3000 and 3100 in turn, and after a thousand ticks
// still the same two places, whatever the pixel size.
TEST_F(Ilu103Test, JumpsBetweenTwoPlacesWithoutDrift) {
    struct Case {
        double twipsPerPixel;
        int right;  // 3100 as it comes back from whole pixels
    };
    for (const Case& c : {Case{15, 3105}, Case{12, 3096}}) {
        SCOPED_TRACE(c.twipsPerPixel);
        shell::setTwipsPerPixel(c.twipsPerPixel);
        program().Unload("ilu103");
        s = &show("ilu103");
        const QRect design = cuadro().geometry();
        s->button("oscilar").click();
        EXPECT_TRUE(s->timer("tiempo").Enabled());
        EXPECT_EQ(vars().amplitud, 100);
        EXPECT_EQ(vars().sentido, 1);
        EXPECT_EQ(vars().posicion, 3000);
        EXPECT_EQ(left(), c.right);
        tick();
        EXPECT_EQ(vars().sentido, -1);
        EXPECT_EQ(vars().posicion, c.right);
        EXPECT_EQ(left(), 3000);
        tick();
        EXPECT_EQ(vars().sentido, 1);
        EXPECT_EQ(vars().posicion, 3000);
        EXPECT_EQ(left(), c.right);
        for (int i = 0; i < 1000; ++i) {
            tick();
            ASSERT_EQ(left(), i % 2 == 0 ? 3000 : c.right) << "tick " << i;
        }
        // Only Left moves.
        EXPECT_EQ(cuadro().geometry().top(), design.top());
        EXPECT_EQ(cuadro().geometry().size(), design.size());
        s->button("parar").click();
    }
}

TEST_F(Ilu103Test, StopLeavesItWhereItIsAndStartTakesItTo3100) {
    s->button("oscilar").click();
    tick();
    s->button("parar").click();
    EXPECT_FALSE(s->timer("tiempo").Enabled());
    EXPECT_EQ(left(), 3000);  // not back at 3240
    s->button("parar").click();
    EXPECT_EQ(left(), 3000);
    s->button("oscilar").click();
    EXPECT_EQ(left(), 3105);
    s->button("oscilar").click();  // while running: the same place, the same phase
    EXPECT_EQ(left(), 3105);
    EXPECT_EQ(vars().sentido, 1);
    tick();
    EXPECT_EQ(left(), 3000);
}

TEST_F(Ilu103Test, TheRealTimerJumpsEveryTwentyMilliseconds) {
    s->button("oscilar").click();
    std::vector<int> seen;
    waitUntil([&] {
        const int l = left();
        if (seen.empty() || seen.back() != l)
            seen.push_back(l);
        return seen.size() >= 4;
    });
    s->button("parar").click();
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], 3105);
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i % 2 ? 3000 : 3105);
}

TEST_F(Ilu103Test, ComingBackShowsTheFigureAtItsDesignPlace) {
    s->button("oscilar").click();
    tick();
    s = &leaveAndReturn("ilu103", "ilu104");
    EXPECT_EQ(left(), 3240);
    EXPECT_FALSE(s->timer("tiempo").Enabled());
    s->button("oscilar").click();
    EXPECT_EQ(left(), 3105);
    s->button("parar").click();
}

// The rings as the window shows them are circles, although their box is wider than tall: along the
// row and the column through the centre, every ring crosses at the same distance, at every zoom and
// at 120 dpi, to a pixel.
TEST_F(Ilu103Test, RingsAreRoundOnTheScreen) {
    // The middles of the dark runs along a line of pixels: thin circles may fall between two.
    const auto crossings = [](const QImage& img, bool across) {
        std::vector<double> out;
        const int n = across ? img.width() : img.height();
        int start = -1;
        for (int i = 0; i <= n; ++i) {
            const QPoint p = across ? QPoint(i, img.height() / 2) : QPoint(img.width() / 2, i);
            const bool dark = i < n && img.pixelColor(p).value() < 200;
            if (dark && start < 0)
                start = i;
            if (!dark && start >= 0) {
                out.push_back((start + i - 1) / 2.0);
                start = -1;
            }
        }
        return out;
    };
    struct Case {
        double twipsPerPixel, zoom;
    };
    std::vector<Case> cases{{12, 1}};
    for (double z : shell::zoomSteps())
        cases.push_back({15, z});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.twipsPerPixel << " twips per pixel, zoom " << c.zoom);
        shell::setTwipsPerPixel(c.twipsPerPixel);
        shell::setZoom(c.zoom);
        program().Unload("ilu103");
        s = &show("ilu103");
        const QImage img = cuadro().grabInner();
        ASSERT_GT(img.width(), img.height()) << "the box is wider than tall";
        const std::vector<double> across = crossings(img, true), down = crossings(img, false);
        ASSERT_EQ(across.size(), 33u);  // fifteen circles and the rim on each side, the dot in the middle
        ASSERT_EQ(down.size(), 33u);
        for (std::size_t i = 0; i < 16; ++i) {
            const double wide = across[32 - i] - across[i], tall = down[32 - i] - down[i];
            EXPECT_NEAR(wide, tall, 1.5) << "ring " << 15 - i;
        }
    }
}

}  // namespace

namespace {

// The ring picture: 6255 twips square; from the centre outwards a black dot, the black rim of the
// white disc, then fifteen circles, the last one near the edge.
TEST(Ilu103Picture, FifteenCirclesAroundADiscWithARimAndADot) {
    const wmf::ReadResult read = wmf::read(assets::drawing(u"ilu103_anillos"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(wmf::boundingBox(*read.document), QRect(0, 0, 6255, 6255));
    EXPECT_EQ(wmf::unitsPerInch(*read.document), 1440);
    constexpr int kSide = 625;
    QImage img(kSide, kSide, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        wmf::render(*read.document, p, QRectF(0, 0, kSide, kSide));
    }
    std::vector<int> runs;  // where each dark run starts, from the centre to the right edge
    bool dark = false;
    for (int x = kSide / 2; x < kSide; ++x) {
        const bool d = QColor(img.pixel(x, kSide / 2)).value() < 200;  // thin circles may fall between two pixels
        if (d && !dark)
            runs.push_back(x - kSide / 2);
        dark = d;
    }
    ASSERT_EQ(runs.size(), 17u);  // dot, rim, fifteen circles
    EXPECT_EQ(runs[0], 0);
    EXPECT_GT(runs.back(), kSide / 2 - 20);  // the outermost nearly fills the square
    EXPECT_EQ(QColor(img.pixel(kSide / 2 + (runs[0] + runs[1]) / 2 + 1, kSide / 2)), QColor(Qt::white));  // the disc is white
    for (std::size_t i = 3; i < runs.size(); ++i)  // about evenly spaced
        EXPECT_NEAR(runs[i] - runs[i - 1], runs.back() / 16.0, 6) << i;
}

}  // namespace
