#pragma once
// Page 108: a spiral of dots in three bands (red, blue, green) that turns on demand, the middle band
// the other way round.

#include "shell/design.h"

#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu108 {

// Module variables: they outlive the window. `tiempocero` sets the doubles at every visit.
struct Vars {
    double incremento = 0;  // angle between successive dots, radians
    double fase = 0;        // current turn
    double avance = 0;      // turn per tick (30 degrees)
    float punto = 0;        // dot counter of every loop, counted in steps of 1.0
};

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu108
