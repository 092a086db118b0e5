#pragma once
// Page 88: the masked black square. `ejecutar` shows a black square for a time the scroll bar
// `cursor` sets, then a black frame round the place where it was.

#include "shell/design.h"

#include <chrono>
#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu088 {

// The page keeps no variables of its own.

// A trial shows the black square for `cursor` x kStep plus one frame of the display.
inline constexpr std::chrono::milliseconds kStep{20};

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu088
