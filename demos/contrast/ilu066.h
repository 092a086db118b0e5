#pragma once
// Page 66: the separating cross. Four shaded arms round an empty centre that looks brighter than
// the page; the scroll bar `separador` pulls them apart.

#include "shell/design.h"

#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu066 {

// The page keeps no variables of its own.

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu066
