// Page 57: the ring of Benussi three times, and a pencil slid across a fourth ring by `mover`.

#include "tests/demos_alignment/atlas_page.h"

#include <QAbstractSlider>
#include <QImage>

using shell::PictureBox;
using shell::Screen;

namespace {

class Page57 : public AtlasPage {
protected:
    void SetUp() override { s = &open("ilu057"); }
    PictureBox& pencil() { return s->pictureBox("d6"); }
    // Where the pencil's left edge is inside `d4`, in whole pixels.
    int pencilLeft() { return pencil().x(); }
    Screen* s = nullptr;
};

TEST_F(Page57, TheBarPutsThePencilsLeftEdgeTenTwipsPerStepFrom900) {
    EXPECT_EQ(s->scrollBar("mover").Value(), 0);
    EXPECT_EQ(pencilLeft(), shell::toPixels(900));
    const struct {
        int value, left;
    } cases[] = {{-50, 400}, {50, 1400}, {0, 900}, {-17, 730}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        s->scrollBar("mover").setValue16(c.value);
        EXPECT_EQ(s->scrollBar("mover").Value(), c.value);
        EXPECT_EQ(pencilLeft(), shell::toPixels(c.left));
        EXPECT_EQ(pencil().y(), shell::toPixels(20));  // top and size stay
        EXPECT_EQ(pencil().size(), QSize(shell::toPixels(200), shell::toPixels(3000)));
    }
}

TEST_F(Page57, ArrowsAndTrackClicksMoveThePencilTenTwips) {
    shell::ScrollBar& bar = s->scrollBar("mover");
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(pencil().Left(), float(shell::toTwips(shell::toPixels(910))));
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.Value(), 2);
    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar.Value(), -1);
    EXPECT_EQ(pencilLeft(), shell::toPixels(890));
}

// In a real render of `d4`: the pencil's paint at its centre line, over the ring, wherever it is.
TEST_F(Page57, ThePencilStaysInFrontOfTheRing) {
    QWidget& d4 = *s->widget("d4");
    EXPECT_TRUE(s->pictureBox("d5").hasPicture());
    EXPECT_TRUE(pencil().hasPicture());
    for (int v : {-50, -25, 0, 25, 50}) {
        SCOPED_TRACE(v);
        s->scrollBar("mover").setValue16(v);
        settle();
        const QPoint centre(shell::toPixels(10 * v + 1000), shell::toPixels(1600));  // across the ring
        EXPECT_EQ(d4.childAt(centre), &pencil());
        const QColor c = d4.grab().toImage().pixelColor(centre);
        EXPECT_GT(c.red(), 150) << "no yellow pencil paint at the centre line";
        EXPECT_LT(c.blue(), 110);
    }
}

// The ring's colour, read from the rendered picture of a box, at a point given as a fraction of the
// ring drawing's logical window (origin 1773, 1053; extent 2222) or of a half's.
QColor pictureAt(PictureBox& box, double fx, double fy) {
    const QImage img = box.grabInner();
    return img.pixelColor(int(fx * img.width()), int(fy * img.height()));
}

TEST_F(Page57, TheRingIsOneGreyOnTheBlackHalfAndOnTheWhiteHalf) {
    constexpr double left = 1773, top = 1053, extent = 2222;
    constexpr double cx = 2881, cy = 2160.5, ringMiddle = (720.5 + 288.5) / 2;
    const auto fx = [&](double x) { return (x - left) / extent; };
    const double fy = (cy - top) / extent;
    const QColor grey(0xDD, 0xDD, 0xDD);
    for (const char* name : {"d0", "d1", "d5"}) {
        SCOPED_TRACE(name);
        PictureBox& box = s->pictureBox(name);
        EXPECT_EQ(pictureAt(box, fx(cx - ringMiddle), fy), grey);
        EXPECT_EQ(pictureAt(box, fx(cx + ringMiddle), fy), grey);
        EXPECT_EQ(pictureAt(box, fx(cx - 100), fy), QColor(Qt::black));  // the hole shows the ground
        EXPECT_EQ(pictureAt(box, fx(cx + 100), fy), QColor(Qt::white));
        EXPECT_EQ(pictureAt(box, fx(1900), (1200 - top) / extent), QColor(Qt::black));
        EXPECT_EQ(pictureAt(box, fx(3850), (1200 - top) / extent), QColor(Qt::white));
    }
    // The halves: each box holds its half at the scale of the whole, up to the edge between them.
    PictureBox& d2 = s->pictureBox("d2");
    PictureBox& d3 = s->pictureBox("d3");
    EXPECT_EQ(pictureAt(d2, (cx - ringMiddle - left) / (cx - left), fy), grey);
    EXPECT_EQ(pictureAt(d2, 0.97, 0.05), QColor(Qt::black));
    EXPECT_EQ(pictureAt(d3, ringMiddle / (left + extent - cx), fy), grey);
    EXPECT_EQ(pictureAt(d3, 0.03, 0.05), QColor(Qt::white));
    // `Line1` divides the ring of fig. 2.
    const shell::LineControl& line = s->line("Line1");
    EXPECT_EQ(line.x1(), 900);
    EXPECT_EQ(line.x2(), 900);
}

TEST_F(Page57, ANewVisitStartsWithThePencilCentred) {
    s->scrollBar("mover").setValue16(-50);
    s = &leaveAndComeBack("ilu057");
    EXPECT_EQ(s->scrollBar("mover").Value(), 0);
    EXPECT_EQ(pencilLeft(), shell::toPixels(900));
}

}  // namespace
