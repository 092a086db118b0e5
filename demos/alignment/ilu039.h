#pragma once
// Page 39: two drawings of grey bars with wedges, shown in turn once a second on request.

#include "shell/design.h"

#include <cstdint>
#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu039 {

// The module variable of the screen; it outlives every visit.
struct Vars {
    std::int16_t alterna = 0;  // which drawing the next tick shows: +1 the second, -1 the first
};

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu039
