// Page 103: oscillating rings. Each tick takes the position `cuadro` reports and jumps 100 twips
// from it, alternately left and right. The reported Left is on whole pixels, so at 15 twips per
// pixel the figure alternates between 3000 and 3105 rather than 3100, and never drifts.

#include "ilu103.h"

#include "shell/screen.h"

namespace demos::ilu103 {

using shell::Control;
using shell::Kind;
using shell::Screen;

// ---- Design data, front to back (all on the window, in front of `Picture1`) ----

std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "cuadro", .rect = {3240, 1800, 3252, 3132}, .picture = "ilu103_anillos", .border = false,
         .tabIndex = 7},
        {.kind = Kind::Button, .name = "oscilar", .rect = {4080, 5160, 732, 372}, .caption = "oscilar", .tabIndex = 6},
        {.kind = Kind::Button, .name = "parar", .rect = {5040, 5160, 732, 372}, .caption = "parar", .tabIndex = 5},
        {.kind = Kind::Timer, .name = "tiempo", .interval = 20, .enabled = false},
    };
}

// ---- Handlers ----

namespace {

void oscilar_Click(Screen& s, Vars& v) {
    v.amplitud = 100;
    v.posicion = 3000;
    v.sentido = 1;
    s.pictureBox("cuadro").Move(float(shell::toInt16(v.posicion + v.amplitud * v.sentido)));
    s.timer("tiempo").setEnabled(true);
}

void parar_Click(Screen& s) {
    s.timer("tiempo").setEnabled(false);
}

void tiempo_Timer(Screen& s, Vars& v) {
    v.sentido = std::int16_t(-v.sentido);
    shell::PictureBox& cuadro = s.pictureBox("cuadro");
    v.posicion = shell::toInt16(cuadro.Left());
    cuadro.Move(float(shell::toInt16(v.posicion + v.amplitud * v.sentido)));  // 16-bit arithmetic
}

}  // namespace

void wire(Screen& s) {
    Vars& v = s.vars<Vars>();
    s.onClick("oscilar", [&s, &v] { oscilar_Click(s, v); });
    s.onClick("parar", [&s] { parar_Click(s); });
    s.onTimer("tiempo", [&s, &v] { tiempo_Timer(s, v); });
}

}  // namespace demos::ilu103
