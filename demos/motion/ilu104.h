#pragma once
// Page 104: two pairs of ring pictures, each pair shown in turn at its own rate so that the ring
// seems to turn.

#include "shell/design.h"

#include <cstdint>
#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu104 {

// Module variables: they outlive the window; "girar" sets each phase before its timer runs.
struct Vars {
    std::int16_t fase1 = 0;  // which upper picture the next tick shows: 1 `base2`, -1 `base1`
    std::int16_t fase2 = 0;  // which lower picture the next tick shows: 1 `base4`, -1 `base3`
};

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu104
