// In a real X server: what a handler draws is on the display, read back from the server, within a
// frame while the handler still runs; a handler that ends within a frame paints once, at its end.

#include "shell/program.h"

#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

using namespace shell;
using Clock = std::chrono::steady_clock;

namespace {

ScreenDesign lienzo() {
    return ScreenDesign{
        .name = "lienzo", .caption = "lienzo", .width = 6000, .height = 4000,
        .controls = {
            {.kind = Kind::PictureBox, .name = "caja", .rect = {0, 0, 4000, 3000}, .back = kWhite, .border = false},
            {.kind = Kind::Shape, .name = "forma", .rect = {4200, 200, 1200, 1200}, .back = kWhite, .borderColor = kWhite},
            {.kind = Kind::Line, .name = "raya", .line = {4200, 2400, 4300, 2400}, .borderColor = kBlue, .borderWidth = 4},
        }};
}

struct Colours {
    int red = 0, green = 0, blue = 0;
};

// The pixels of a widget as the X server holds them now.
Colours onDisplay(QWidget& w) {
    const QPoint at = w.mapToGlobal(QPoint(0, 0));
    const QImage img = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w.width(), w.height()).toImage();
    Colours c;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            c.red += p == QColor(255, 0, 0);
            c.green += p == QColor(0, 255, 0);
            c.blue += p == QColor(0, 0, 255);
        }
    return c;
}

void spin(std::chrono::microseconds time) {
    const auto until = Clock::now() + time;
    while (Clock::now() < until) {
    }
}

class DrawingAtOnce : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb")) << "run in an X server";
        program.hooks.end = [](int) {};
        program.hooks.painted = [this](Screen&) { ++paints; };
        program.define("lienzo", lienzo);
        s = &program.Show("lienzo");
        for (int i = 0; i < 50; ++i) {  // mapped and painted
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    Program program;
    Screen* s = nullptr;
    int paints = 0;
};

// Lines, dots and a box, a shape recoloured and a line moved, then the thread held for 1.5 s: all
// of it is on the display during the wait.
TEST_F(DrawingAtOnce, WhatAHandlerDrewShowsWhileItHoldsTheThread) {
    Colours during, window;
    program.dispatch([&] {
        PictureBox& caja = s->pictureBox("caja");
        caja.setDrawWidth(3);
        caja.Line({200, 200}, {3000, 200}, kRed);
        caja.setDrawWidth(8);
        for (int i = 0; i < 5; ++i)
            caja.PSet({300.0 + 400 * i, 1000}, kGreen);
        caja.setDrawWidth(1);
        caja.LineB({200, 1600}, {2000, 2600}, kBlue);
        s->shape("forma").setBackColor(kRed);
        s->line("raya").setX2(5400);
        s->hold(std::chrono::milliseconds(750));
        during = onDisplay(caja);
        window = onDisplay(s->window());
        s->hold(std::chrono::milliseconds(750));
    });
    EXPECT_GT(during.red, 100);
    EXPECT_GT(during.green, 100);
    EXPECT_GT(during.blue, 100);
    EXPECT_GT(window.red, during.red + 1000) << "the shape's new colour is not on the display";
    EXPECT_GT(window.blue, during.blue + 50) << "the line's new end is not on the display";
}

// A handler that keeps drawing for 1.5 s shows its drawing as it goes, at most once a frame.
TEST_F(DrawingAtOnce, ALongHandlerShowsItsDrawingAsItGoes) {
    const auto frame = s->displayFrame();
    int drawnBefore = 0;
    Colours seen;
    std::chrono::nanoseconds ran{};
    program.dispatch([&] {
        PictureBox& caja = s->pictureBox("caja");
        caja.setDrawWidth(1);
        const auto start = Clock::now();
        int row = 0;
        while (Clock::now() - start < std::chrono::milliseconds(1500)) {
            caja.Line({100, 100.0 + 10 * (row % 280)}, {3900, 100.0 + 10 * (row % 280)}, kGreen);
            ++row;
            spin(std::chrono::microseconds(500));
            if (drawnBefore == 0 && Clock::now() - start > std::chrono::milliseconds(750)) {
                drawnBefore = row;
                spin(std::chrono::duration_cast<std::chrono::microseconds>(2 * frame));
                caja.Line({100, 2900}, {100, 2900}, kWhite);  // any operation: the frame is over
                seen = onDisplay(caja);
            }
        }
        ran = Clock::now() - start;
    });
    ASSERT_GT(drawnBefore, 100);
    EXPECT_GT(seen.green, 100) << "nothing of the drawing was on the display while the handler ran";
    EXPECT_GT(paints, 10);
    EXPECT_LE(paints, ran / frame + 1) << "painted more than once a frame";
}

// A short handler paints nothing while it runs, and once when it ends.
TEST_F(DrawingAtOnce, AShortHandlerPaintsOnceAtItsEnd) {
    PictureBox& caja = s->pictureBox("caja");
    int boxPaints = 0;
    struct Counter : QObject {
        int* n;
        explicit Counter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override {
            *n += e->type() == QEvent::Paint;
            return false;
        }
    } counter(&boxPaints);
    caja.installEventFilter(&counter);
    Colours during;
    program.dispatch([&] {
        caja.setDrawWidth(4);
        for (int i = 0; i < 2000; ++i)
            caja.PSet({100.0 + (i % 100) * 38, 100.0 + (i / 100) * 140}, kRed);
        during = onDisplay(caja);
    });
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(boxPaints, 0);
    EXPECT_EQ(during.red, 0);
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(boxPaints, 1);
    EXPECT_GT(onDisplay(caja).red, 1000);
    caja.removeEventFilter(&counter);
}

}  // namespace
