#pragma once
// A small program with screens made for the tests, and a recorder of how it ends.

#include "shell/program.h"

#include <QApplication>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QStyleOptionSlider>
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

// Where a part of a scroll bar is, as its style lays it out.
inline QRect barPart(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.upsideDown = false;
    opt.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar);
}
