// Page 39: alternating pictures. `dib1` and `dib2` lie on the same spot and hold two versions of
// the same figure; "iniciar" swaps them once a second, starting with the second one, and "parar"
// freezes whichever is showing.

#include "ilu039.h"

#include "shell/screen.h"

namespace demos::ilu039 {

using shell::Control;
using shell::Kind;
using shell::Screen;

// ---- Design data, front to back (all inside `Picture1`) ----

std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "dib1", .parent = "Picture1", .rect = {1920, 2160, 5172, 1812}, .picture = "ilu039_dib1"},
        {.kind = Kind::PictureBox, .name = "dib2", .parent = "Picture1", .rect = {1920, 2160, 5172, 1812}, .picture = "ilu039_dib2",
         .visible = false},
        {.kind = Kind::Button, .name = "iniciar", .parent = "Picture1", .rect = {3480, 4440, 1092, 372}, .caption = "iniciar"},
        {.kind = Kind::Button, .name = "parar", .parent = "Picture1", .rect = {4680, 4440, 1092, 372}, .caption = "parar"},
        {.kind = Kind::Timer, .name = "tiempo", .parent = "Picture1", .interval = 1000, .enabled = false},
    };
}

// ---- Handlers ----

namespace {

void iniciar_Click(Screen& s, Vars& v) {
    v.alterna = 1;
    s.timer("tiempo").setEnabled(true);
}

void parar_Click(Screen& s) {
    s.timer("tiempo").setEnabled(false);
}

void tiempo_Timer(Screen& s, Vars& v) {
    if (v.alterna == 1) {
        s.pictureBox("dib1").setVisible(false);
        s.pictureBox("dib2").setVisible(true);
    } else {
        s.pictureBox("dib2").setVisible(false);
        s.pictureBox("dib1").setVisible(true);
    }
    v.alterna = std::int16_t(-v.alterna);
}

}  // namespace

void wire(Screen& s) {
    Vars& v = s.vars<Vars>();
    s.onClick("iniciar", [&s, &v] { iniciar_Click(s, v); });
    s.onClick("parar", [&s] { parar_Click(s); });
    s.onTimer("tiempo", [&s, &v] { tiempo_Timer(s, v); });
}

}  // namespace demos::ilu039
