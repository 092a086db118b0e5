#pragma once
// Page 27: two line-continuation exercises about an oblique line interrupted by a strip.

#include "shell/design.h"

#include <cstdint>
#include <vector>

namespace shell {
class Screen;
}

namespace demos::ilu027 {

// The module variables of the screen: they start at 0 when the program starts and outlive every
// visit; Form_Load resets only `iniciado` and `lamina_puesta`.
struct Vars {
    // First exercise.
    std::int16_t iniciado = 0;
    std::int16_t largo = 0;
    std::int16_t sep = 0;
    std::int16_t medio_largo = 0;
    std::int16_t espesor = 0;
    double dx = 0;
    float dy = 0;
    // Second exercise.
    std::int16_t lamina_puesta = 0;
    std::int16_t linea_puesta = 0;
    std::int16_t ancho = 0;
    std::int16_t alto = 0;
    float angulo_rad = 0;
    std::int16_t xd = 0;
    double yd = 0;
    std::int16_t xi0 = 0;
    std::int16_t yi0 = 0;
    std::int16_t xi1 = 0;
    double yi1 = 0;

    bool operator==(const Vars&) const = default;
};

std::vector<shell::Control> controls();
void wire(shell::Screen& screen);

}  // namespace demos::ilu027
