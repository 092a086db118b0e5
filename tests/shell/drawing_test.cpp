#include "test_screens.h"

#include "metafile/wmf_writer.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTwipsPerPixel(10);  // 144 dpi: a 4000 x 2000 twip box is 400 x 200 pixels
        t.program.define("dibujo", [] {
            return ScreenDesign{.name = "dibujo", .caption = "dibujo", .width = 6000, .height = 4000,
                                .controls = {{.kind = Kind::PictureBox, .name = "caja", .rect = {0, 0, 4000, 2000},
                                              .back = kWhite, .border = false}}};
        });
        box = &t.program.Show("dibujo").pictureBox("caja");
        settle();
        ASSERT_EQ(box->innerRect().size(), QSize(400, 200));
    }
    void TearDown() override { setTwipsPerPixel(15); }

    QRgb at(int x, int y) { return box->grabInner().pixel(x, y); }
    int inkedPixels() {
        const QImage& img = box->layer();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qAlpha(img.pixel(x, y)) != 0;
        return n;
    }
    TestProgram t;
    PictureBox* box = nullptr;
};

TEST_F(DrawingTest, ScaleMapsCornersAndALineLandsWhereTheUnitsSay) {
    box->Scale({-100, 50}, {100, -50});
    EXPECT_EQ(box->toDevice({-100, 50}), QPointF(0, 0));
    EXPECT_EQ(box->toDevice({100, -50}), QPointF(400, 200));
    EXPECT_EQ(box->toDevice({0, 0}), QPointF(200, 100));
    box->Line({-60, 25}, {60, 25}, kRed);
    // 2400 twips long, 500 twips above the centre: x 80..320, y 50 (pixels of 10 twips).
    const QImage img = box->grabInner();
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, 50) == qRgb(255, 0, 0)) {
            if (first < 0)
                first = x;
            last = x;
        }
    EXPECT_NEAR(first, 80, 1);
    EXPECT_NEAR(last, 320, 1);
    EXPECT_EQ(img.pixel(200, 60), qRgb(255, 255, 255));
    EXPECT_EQ(box->currentPoint(), QPointF(60, 25));
}

TEST_F(DrawingTest, ReversedXAxisGrowsLeftward) {
    box->Scale({100, 0}, {-100, 100});
    EXPECT_EQ(box->toDevice({100, 0}), QPointF(0, 0));
    EXPECT_EQ(box->toDevice({-100, 100}), QPointF(400, 200));
}

TEST_F(DrawingTest, BoxesFilledOrNot) {
    box->Scale({0, 0}, {400, 200});
    box->PSet({200, 100}, kRed);
    box->LineB({150, 50}, {250, 150}, kBlue);  // FillStyle 1 (default): inside untouched
    EXPECT_EQ(at(200, 100), qRgb(255, 0, 0));
    EXPECT_EQ(at(150, 100), qRgb(0, 0, 255));
    box->setFillStyle(0);
    box->setFillColor(kGreen);
    box->LineB({160, 60}, {240, 140}, kBlue);  // solid fill in FillColor
    EXPECT_EQ(at(200, 100), qRgb(0, 255, 0));
    box->LineBF({100, 20}, {300, 180}, kBlack);  // covers it all in the line colour
    EXPECT_EQ(at(200, 100), qRgb(0, 0, 0));
    EXPECT_EQ(at(100, 20), qRgb(0, 0, 0));
    EXPECT_EQ(at(300, 180), qRgb(0, 0, 0));
    EXPECT_EQ(at(99, 100), qRgb(255, 255, 255));
}

TEST_F(DrawingTest, LineWithEqualEndsPaintsOnePoint) {
    box->Scale({-50, 80}, {50, -20});
    box->Line({0, 0}, {0, 0}, kGreen);
    EXPECT_EQ(inkedPixels(), 1);
}

TEST_F(DrawingTest, WideDotDrawnAgainInTheBackgroundColourLeavesNoTrace) {
    box->Scale({-100, 100}, {100, -100});
    box->setDrawWidth(5);
    for (QPointF p : {QPointF(10.3, 20.7), QPointF(-33.31, 0.49), QPointF(0, 0)}) {
        box->PSet(p, kRed);
        box->Line(p, p + QPointF(17.77, -9.5), kRed);
        box->PSet(p, kWhite);
        box->Line(p, p + QPointF(17.77, -9.5), kWhite);
    }
    const QImage img = box->grabInner();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST_F(DrawingTest, BackColorErasesTheDrawingsAtOnce) {
    box->Line({0, 0}, {3000, 1500}, kRed);
    box->setBackColor(kBlue);
    EXPECT_EQ(inkedPixels(), 0);
    EXPECT_EQ(at(150, 75), qRgb(0, 0, 255));
    box->Cls();
    EXPECT_EQ(box->currentPoint(), QPointF(0, 0));
}

TEST_F(DrawingTest, ClsKeepsTheUserScale) {
    box->Scale({-100, 100}, {100, -100});
    box->Cls();
    EXPECT_EQ(box->toDevice({0, 0}), QPointF(200, 100));
}

TEST_F(DrawingTest, APictureHandedAsBytesIsStretchedOverTheBoxBeneathTheDrawings) {
    // A square drawing, red on its left half: stretched over a 2:1 box it still covers the left half.
    wmf::Writer w(QRect(0, 0, 1440, 1440));
    w.setWindowOrg({0, 0});
    w.setWindowExt({100, 100});
    w.select(w.createNullPen());
    w.select(w.createBrush(Qt::red));
    w.rectangle(QRect(QPoint(0, 0), QPoint(50, 100)));
    box->setPictureBytes(w.finish());
    EXPECT_EQ(at(100, 100), qRgb(255, 0, 0));
    EXPECT_EQ(at(300, 100), qRgb(255, 255, 255));
    box->Line({0, 1000}, {4000, 1000}, kBlue);
    EXPECT_EQ(at(100, 100), qRgb(0, 0, 255));
    box->Cls();  // the picture comes back where the line was
    EXPECT_EQ(at(100, 100), qRgb(255, 0, 0));
    box->setPictureBytes(QByteArray("not a metafile"));
    EXPECT_EQ(at(100, 100), qRgb(255, 255, 255));
}

}  // namespace
