// Page 66: four shaded arms round an empty centre, pulled apart 50 twips per step of `separador`.

#include "tests/demos_alignment/atlas_page.h"

#include <QAbstractSlider>
#include <QImage>
#include "assets/drawings.h"
#include "metafile/wmf.h"
#include "shell/pictures.h"
#include <map>

using shell::Screen;

namespace {

const char* const kArms[] = {"norte", "sur", "este", "oeste"};

class Page66 : public AtlasPage {
protected:
    void SetUp() override {
        s = &open("ilu066");
        for (const char* arm : kArms)
            design[arm] = s->pictureBox(arm).geometry();
        EXPECT_EQ(design["norte"], shell::toPixels(QRect(1680, 948, 492, 732)));
        EXPECT_EQ(design["este"], shell::toPixels(QRect(2194, 1680, 732, 492)));
    }
    // Moves the bar as a user would and checks that every arm sits where `v` puts it.
    void expectAt(int v) {
        SCOPED_TRACE(v);
        const int d = 50 * v;
        // Where the arm's top-left corner goes; its size stays as designed.
        const auto at = [this](const char* arm, int left, int top) {
            QRect r = design[arm];
            r.moveTopLeft(QPoint(shell::toPixels(left), shell::toPixels(top)));
            return r;
        };
        EXPECT_EQ(s->pictureBox("norte").geometry(), at("norte", 1680, 948 - d));
        EXPECT_EQ(s->pictureBox("sur").geometry(), at("sur", 1692, 2172 + d));
        EXPECT_EQ(s->pictureBox("este").geometry(), at("este", 2194 + d, 1680));
        EXPECT_EQ(s->pictureBox("oeste").geometry(), at("oeste", 960 - d, 1680));
    }
    Screen* s = nullptr;
    std::map<std::string, QRect> design;
};

TEST_F(Page66, TheArmsSlideStraightOutAndBackExactly) {
    expectAt(0);
    shell::ScrollBar& bar = s->scrollBar("separador");
    for (int v : {10, 3, 7, 0, 10}) {
        bar.setValue16(v);
        expectAt(v);
    }
    EXPECT_NEAR(s->pictureBox("norte").Top(), 448, 7.5);
    EXPECT_NEAR(s->pictureBox("sur").Top(), 2672, 7.5);
    EXPECT_NEAR(s->pictureBox("este").Left(), 2694, 7.5);
    EXPECT_NEAR(s->pictureBox("oeste").Left(), 460, 7.5);
    // Within `Picture2` at the widest.
    const QRect inside = s->pictureBox("Picture2").rect();
    for (const char* arm : kArms)
        EXPECT_TRUE(inside.contains(s->pictureBox(arm).geometry())) << arm;

    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    expectAt(8);
    bar.triggerAction(QAbstractSlider::SliderToMinimum);
    for (const char* arm : kArms)
        EXPECT_EQ(s->pictureBox(arm).geometry(), design[arm]) << arm;
}

// Each arm's drawing, rendered at two pixels per unit: eleven bands of 48 units from the lightest
// at the end facing the centre to the darkest at the outer end, then 8 units of white.
TEST(Page66Arms, EachArmDarkensFromTheCentreOutward) {
    const int greys[] = {0xF8, 0xEA, 0xDD, 0xC0, 0xB2, 0x96, 0x80, 0x5F, 0x4D, 0x33, 0x29};
    const struct {
        const char* drawing;
        QPointF inner, outward;  // the middle of the inner end and the way out, in units
    } arms[] = {
        {"ilu066_norte", {124, 536}, {0, -1}},
        {"ilu066_sur", {124, 0}, {0, 1}},
        {"ilu066_este", {0, 124}, {1, 0}},
        {"ilu066_oeste", {536, 124}, {-1, 0}},
    };
    for (const auto& a : arms) {
        SCOPED_TRACE(a.drawing);
        const wmf::ReadResult read = wmf::read(assets::drawing(QString::fromLatin1(a.drawing)));
        ASSERT_TRUE(read.ok());
        const bool upright = a.outward.x() == 0;
        const QImage img = shell::renderPicture(*read.document, upright ? QSize(496, 1072) : QSize(1072, 496), 1);
        const auto sample = [&](double units) {  // units off the inner end
            const QPointF p = (a.inner + a.outward * units) * 2;
            return img.pixelColor(std::min(int(p.x()), img.width() - 1), std::min(int(p.y()), img.height() - 1));
        };
        for (int band = 0; band < 11; ++band)
            EXPECT_EQ(sample(band * 48 + 24), QColor(greys[band], greys[band], greys[band])) << "band " << band;
        EXPECT_EQ(sample(532), QColor(Qt::white));
    }
}

TEST_F(Page66, ANewVisitStartsClosed) {
    s->scrollBar("separador").setValue16(6);
    s = &leaveAndComeBack("ilu066");
    EXPECT_EQ(s->scrollBar("separador").Value(), 0);
    expectAt(0);
}

}  // namespace
