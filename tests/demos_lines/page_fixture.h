#pragma once
// The whole atlas with the backdrop open, drawing operations recorded, and nothing real popping up
// or ending the process; helpers to reach a live page and to read what it drew.

#include "app/atlas.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

class LivePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell::setTwipsPerPixel(15);
        program().hooks.end = [this](int code) { ends.push_back(code); };
        program().hooks.messageBox = [this](const QString& text, const QString&) { boxes.push_back(text); };
        program().recordDrawing = true;
        program().Show("fondo");
    }

    shell::Program& program() { return atlas.program(); }
    shell::Screen& show(const QString& page) { return program().Show(page); }

    // Leaves `page` by ">>" and comes back by "<<"; returns the new screen.
    shell::Screen& leaveAndReturn(const QString& page, const QString& next) {
        program().loaded(page)->button("Command3").click();
        EXPECT_EQ(program().loaded(page), nullptr);
        program().loaded(next)->button("Command2").click();
        settle();
        return *program().loaded(page);
    }

    // Runs the event loop until `done` holds, for at most two seconds; returns whether it held.
    template <class Pred>
    static bool waitUntil(Pred done) {
        for (int waited = 0; !done() && waited < 2000; waited += 10)
            QTest::qWait(10);
        return done();
    }

    static void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // The drawing operations of one kind, in order.
    static std::vector<shell::DrawOp> ops(const shell::PictureBox& box, shell::DrawOp::Type type) {
        std::vector<shell::DrawOp> out;
        for (const shell::DrawOp& op : box.drawLog())
            if (op.type == type)
                out.push_back(op);
        return out;
    }

    // Whether a pixel within one pixel of a point (current user coordinates) of the box, as it looks
    // now, satisfies `test`.
    template <class Test>
    static bool near(shell::PictureBox& box, QPointF user, Test test) {
        const QImage img = box.grabInner();
        const QPoint p = box.toDevice(user).toPoint();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (img.rect().contains(p + QPoint(dx, dy)) && test(img.pixelColor(p + QPoint(dx, dy))))
                    return true;
        return false;
    }

    espejismar::Atlas atlas;
    std::vector<int> ends;
    std::vector<QString> boxes;
};

inline bool isPureRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
inline bool isPureGreen(const QColor& c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; }
inline bool isPureBlue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

// Two points equal to the precision the drawings are given in (single precision, 5 decimals).
#define EXPECT_POINT(actual, ex, ey)              \
    do {                                          \
        EXPECT_NEAR((actual).x(), (ex), 1e-4);    \
        EXPECT_NEAR((actual).y(), (ey), 1e-4);    \
    } while (0)
