#pragma once
// Page 107: two equal spirals of red dots, the right one the mirror image of the left, each turned
// on demand in opposite directions.

#include "shell/design.h"

#include <cstdint>
#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu107 {

// Module variables: they outlive the window. `tiempouno` sets the doubles at every visit.
struct Vars {
    double incremento1 = 0;      // angle between successive dots of the left spiral, radians
    double fase1 = 0;            // current turn of the left spiral
    double avance1 = 0;          // turn per tick of the left spiral
    std::int16_t punto1 = 0;     // dot counter of the left spiral's loops
    double incremento2 = 0;      // the same for the right spiral
    double fase2 = 0;
    double avance2 = 0;
    std::int16_t punto2 = 0;
};

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu107
