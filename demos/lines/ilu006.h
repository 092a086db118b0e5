#pragma once
// Page 6: the Sander parallelogram drawn at a height and slant the user sets, and two segments the
// user tries to make look equal, checked against a square.

#include "shell/design.h"

#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu006 {

// Module variable: outlives the window.
struct Vars {
    float mitad = 0;  // half-length of the horizontal segment in `base1`, in its user units
};

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu006
