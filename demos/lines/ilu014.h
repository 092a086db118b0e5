#pragma once
// Page 14: the Ponzo figure as an exercise; the user lengthens the lower segment until both look
// equal, then draws lines up from its ends to compare.

#include "shell/design.h"

#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu014 {

// The page keeps no variables: the current length lives in the end points of `linea`.
std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu014
