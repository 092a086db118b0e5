#pragma once
// The whole atlas with a live page open: drawing operations recorded, message boxes and the end of
// the program caught, and the moves of the navigation bar.

#include "app/atlas.h"
#include "shell/program.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

class AtlasPage : public ::testing::Test {
protected:
    AtlasPage() {
        shell::setTwipsPerPixel(15);
        program().recordDrawing = true;
        program().hooks.end = [this](int code) { ends.push_back(code); };
        program().hooks.messageBox = [this](const QString& text, const QString& title) { boxes.emplace_back(text, title); };
    }

    shell::Program& program() { return atlas.program(); }

    shell::Screen& open(const QString& name) {
        shell::Screen& s = program().Show(name);
        settle();
        return s;
    }

    // ">>" from the page, then "<<" from the next one: the page is built again from its design.
    shell::Screen& leaveAndComeBack(const QString& name) {
        program().loaded(name)->button("Command3").click();
        settle();
        EXPECT_EQ(program().loaded(name), nullptr);
        const auto next = program().loadedScreens();
        EXPECT_EQ(next.size(), 1u);
        program().loaded(next.front())->button("Command2").click();
        settle();
        return *program().loaded(name);
    }

    static void settle(int rounds = 3) {
        for (int i = 0; i < rounds; ++i)
            QApplication::processEvents();
    }

    espejismar::Atlas atlas;
    std::vector<std::pair<QString, QString>> boxes;
    std::vector<int> ends;
};
