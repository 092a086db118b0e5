#pragma once
// Page 103: a figure of concentric rings shaken sideways, 100 twips back and forth every 20 ms.

#include "shell/design.h"

#include <cstdint>
#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu103 {

// Module variables: they outlive the window; "oscilar" sets all three.
struct Vars {
    std::int16_t sentido = 0;   // direction of the next jump: +1 right, -1 left (0 until "oscilar")
    std::int16_t amplitud = 0;  // length of one jump in twips
    std::int16_t posicion = 0;  // Left of `cuadro` from which the jump is taken
};

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu103
