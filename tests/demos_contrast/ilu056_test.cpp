// Page 56: sixteen squares recoloured by three buttons, eight bands greyed by a reversed scroll bar.

#include "tests/demos_alignment/atlas_page.h"

#include <QAbstractSlider>
#include <QImage>

using shell::Colour;
using shell::Screen;

namespace {

constexpr Colour kGrey224 = shell::rgb(224, 224, 224);

class Page56 : public AtlasPage {
protected:
    void SetUp() override { s = &open("ilu056"); }
    void step(QAbstractSlider::SliderAction action) { s->scrollBar("grisear").triggerAction(action); }
    void expectSquares(Colour c) {
        for (int i = 1; i <= 16; ++i)
            EXPECT_EQ(s->shape("color", i).backColor(), c) << "color(" << i << ")";
    }
    void expectBands(Colour c) {
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(s->shape("gris", i).backColor(), c) << "gris(" << i << ")";
    }
    // The tray as it looks now, and the colour at a point given in twips of its inner area.
    QColor trayAt(int x, int y) {
        settle();
        shell::PictureBox& tray = s->pictureBox("bandeja");
        const QImage img = tray.grab().toImage();
        return img.pixelColor(tray.innerOrigin() + QPoint(shell::toPixels(x), shell::toPixels(y)));
    }
    Screen* s = nullptr;
};

TEST_F(Page56, OpensGreenOnLightGreyWithTheBarAtItsLeftEnd) {
    expectSquares(shell::kGreen);
    expectBands(kGrey224);
    const shell::ScrollBar& bar = s->scrollBar("grisear");
    EXPECT_EQ(bar.Value(), 200);
    EXPECT_EQ(bar.value(), bar.minimum());  // the left end stands for 200
    // Real pixels: an upper square on black, a lower square on a band, a band, a black gap.
    EXPECT_EQ(trayAt(150, 700), QColor(0, 255, 0));
    EXPECT_EQ(trayAt(4650, 2100), QColor(0, 255, 0));
    EXPECT_EQ(trayAt(4650, 1000), QColor(224, 224, 224));
    EXPECT_EQ(trayAt(4650, 300), QColor(224, 224, 224));
    EXPECT_EQ(trayAt(4350, 300), QColor(0, 0, 0));  // between gris(7) and gris(8), above color(8)
}

TEST_F(Page56, EachButtonRecoloursAllSixteenSquaresAndLeavesTheBands) {
    const struct {
        const char* button;
        Colour colour;
        QColor pixel;
    } cases[] = {
        {"rojo", shell::kRed, QColor(255, 0, 0)},
        {"azul", shell::kBlue, QColor(0, 0, 255)},
        {"azul", shell::kBlue, QColor(0, 0, 255)},  // the colour it has already: nothing changes
        {"verde", shell::kGreen, QColor(0, 255, 0)},
    };
    step(QAbstractSlider::SliderPageStepAdd);  // bands at 150 first
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        s->button(c.button).click();
        expectSquares(c.colour);
        expectBands(shell::rgb(150, 150, 150));
        EXPECT_EQ(trayAt(3000 + 150, 700), c.pixel);  // color(6), upper row
        EXPECT_EQ(trayAt(301 + 150, 2100), c.pixel);  // color(9), on gris(1)
        EXPECT_EQ(trayAt(300 + 150, 1000), QColor(150, 150, 150));
    }
}

TEST_F(Page56, TheBandsTakeTheBarsValueOnlyFromItsFirstChange) {
    const struct {
        QAbstractSlider::SliderAction action;
        int value;
    } steps[] = {
        {QAbstractSlider::SliderSingleStepAdd, 199},  // one arrow to the right
        {QAbstractSlider::SliderSingleStepSub, 200},  // back at the left end: 200, not 224
        {QAbstractSlider::SliderPageStepAdd, 150},    // a click in the track
        {QAbstractSlider::SliderPageStepAdd, 100},
        {QAbstractSlider::SliderSingleStepAdd, 99},
        {QAbstractSlider::SliderToMaximum, 0},  // the right end: black bands, like the tray
        {QAbstractSlider::SliderPageStepSub, 50},
    };
    s->button("rojo").click();
    for (const auto& st : steps) {
        SCOPED_TRACE(st.value);
        step(st.action);
        EXPECT_EQ(s->scrollBar("grisear").Value(), st.value);
        expectBands(shell::rgb(st.value, st.value, st.value));
        expectSquares(shell::kRed);
    }
    step(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(trayAt(2701 + 150, 1000), QColor(0, 0, 0));
    EXPECT_EQ(trayAt(2701 + 150, 2100), QColor(255, 0, 0));
}

TEST_F(Page56, ANewVisitStartsGreenOnGrey224) {
    s->button("azul").click();
    step(QAbstractSlider::SliderPageStepAdd);
    s = &leaveAndComeBack("ilu056");
    expectSquares(shell::kGreen);
    expectBands(kGrey224);
    EXPECT_EQ(s->scrollBar("grisear").Value(), 200);
}

TEST_F(Page56, TheExtraNavigationButtonsDoNothing) {
    for (const char* name : {"Command4", "Command5", "Command6"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(s->button(name).parentWidget(), &s->window());
        s->button(name).click();
        settle();
        EXPECT_EQ(program().loaded("ilu056"), s);
    }
    EXPECT_EQ(program().loadedScreens().size(), 1u);
}

}  // namespace
