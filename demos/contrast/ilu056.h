#pragma once
// Page 56: colours and greys. Sixteen squares of one colour in a black tray, the upper row on black,
// the lower row on eight grey bands; three buttons choose the colour, a scroll bar the grey.

#include "shell/design.h"

#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu056 {

// The page keeps no variables of its own.

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu056
