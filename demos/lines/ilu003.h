#pragma once
// Page 3: the Müller-Lyer figure three times; two fixed pairs that alternate and a figure whose
// fin inclination the user chooses.

#include "shell/design.h"

#include <cstdint>
#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu003 {

// Module variables: they outlive the window.
struct Vars {
    std::int16_t fasea = 0;  // which figure of pair a the next tick shows (+1 or -1; 0 until "iniciar")
    std::int16_t faseb = 0;  // which shaft of figure b gets the outward fins at the next tick
    std::int16_t fasec = 0;  // which figure of pair c the next tick shows
};

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu003
