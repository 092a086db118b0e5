#pragma once
// Page 33: a café wall of black tiles and green mortar lines, redrawn from two scroll bars.

#include "shell/design.h"

#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu033 {

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu033
