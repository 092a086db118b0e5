#pragma once
// Page 109: black stripes moving down behind a still red square (the waterfall illusion).

#include "shell/design.h"

#include <cstdint>
#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu109 {

// Module variables: they outlive the window.
struct Vars {
    std::int16_t nivel = 0;  // top edge of the first band: 110 at rest, then 108 ... 100, 118 ...
    std::int16_t cima = 0;   // the value of `nivel` handed to the stripe drawing
};

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu109
