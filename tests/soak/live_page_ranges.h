#pragma once
// What must hold on every live page at any moment of a run: its module variables stay within the
// ranges the page's code can give them, and, while the page is open, its controls agree with them.
// One row per live page; a page added to demos/live_pages.cpp adds its row here.

#include <QString>
#include <span>

namespace shell {
class Program;
}

namespace soak {

struct LivePageRanges {
    int number;
    // Empty when everything is in range, else what is wrong. Reads the variables through
    // Program::vars, which gives a page never visited its starting values.
    QString (*check)(shell::Program& program);
};

std::span<const LivePageRanges> livePageRanges();

}  // namespace soak
