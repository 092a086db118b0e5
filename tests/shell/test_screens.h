#pragma once
// A small program with screens made for the tests, and a recorder of how it ends.

#include "shell/program.h"
#include "tests/support/scroll_bar_parts.h"

#include <QApplication>
#include <QString>
#include <vector>

struct TestProgram {
    shell::Program program;
    std::vector<int> ends;
    std::vector<std::pair<QString, QString>> boxes;

    TestProgram() {
        shell::setTwipsPerPixel(15);
        program.hooks.end = [this](int code) { ends.push_back(code); };
        program.hooks.messageBox = [this](const QString& text, const QString& title) { boxes.emplace_back(text, title); };
    }
};

inline void settle(int rounds = 3) {
    for (int i = 0; i < rounds; ++i)
        QApplication::processEvents();
}

