#include "shell/units.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace shell;

TEST(Units, TwipsToPixelsAtCommonResolutions) {
    struct Case {
        double tpp;
        double twips;
        int pixels;
    } cases[] = {
        {15, 1440, 96}, {15, 375, 25}, {15, 8880, 592}, {15, 7, 0}, {15, 8, 1},
        {12, 1440, 120}, {12, 6240, 520}, {10, 4000, 400},
    };
    for (const Case& c : cases) {
        setTwipsPerPixel(c.tpp);
        EXPECT_EQ(toPixels(c.twips), c.pixels) << c.twips << " twips at " << c.tpp;
    }
    setTwipsPerPixel(15);
    // Neighbouring rectangles stay flush: the right edge is converted on its own.
    EXPECT_EQ(toPixels(QRect(7320, 6240, 855, 375)).right() + 1, toPixels(QRect(8175, 6240, 10, 10)).left());
}

TEST(Units, Colours) {
    EXPECT_EQ(toQColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0x0000FF00), QColor(0, 255, 0));
    EXPECT_EQ(toQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(toQColor(0x00008000), QColor(0, 128, 0));
    EXPECT_EQ(rgb(255, 0, 0), 0x000000FFu);
    EXPECT_EQ(rgb(1, 2, 3), 1u + 256u * 2 + 65536u * 3);
    QPalette pal;
    pal.setColor(QPalette::Base, QColor(250, 240, 230));
    pal.setColor(QPalette::Text, QColor(10, 20, 30));
    EXPECT_EQ(toQColor(kWindowBackground, pal), QColor(250, 240, 230));
    EXPECT_EQ(toQColor(kWindowText, pal), QColor(10, 20, 30));
}

TEST(Units, IntegerConversionRoundsHalvesToEven) {
    struct Case {
        double in;
        int out;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768}, {79.69616, 80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toInt16(c.in), c.out) << c.in;
    EXPECT_EQ(toInt32(2147483646.5), 2147483646);
    EXPECT_EQ(toInt32(-70000.5), -70000);
}

TEST(Units, OutOfRangeIsARuntimeError) {
    for (double v : {32767.5, 32768.0, -32768.6, -40000.0, 1e300, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(toInt16(v), RuntimeError) << v;
    for (double v : {2147483647.5, -2147483649.0, 1e20})
        EXPECT_THROW(toInt32(v), RuntimeError) << v;
    EXPECT_NO_THROW(toInt32(32768.0));
}
