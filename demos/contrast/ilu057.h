#pragma once
// Page 57: the ring of Benussi, whole, divided and pulled apart, and a fourth ring with a pencil
// standing across it that the scroll bar `mover` slides left and right.

#include "shell/design.h"

#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu057 {

// The page keeps no variables of its own.

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu057
