// Page 109: waterfall stripes. The stripe field is cleared and drawn again at every step, six bands
// 10 units high with 10-unit gaps, 2 units lower each time; after ten steps the pattern is back
// where it started.

#include "ilu109.h"

#include "shell/screen.h"

namespace demos::ilu109 {

using shell::Control;
using shell::Kind;
using shell::Screen;

// ---- Design data, front to back (all on the window, in front of `Picture1`) ----

std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "cua", .rect = {4320, 3240, 372, 372}, .back = shell::rgb(255, 0, 0), .border = false,
         .tabIndex = 5},
        {.kind = Kind::PictureBox, .name = "fondo2", .rect = {2400, 1440, 4320, 3000}, .tabIndex = 8},
        {.kind = Kind::Button, .name = "iniciar2", .rect = {3720, 5040, 732, 372}, .caption = "animar", .tabIndex = 6},
        {.kind = Kind::Button, .name = "parar2", .rect = {4680, 5040, 732, 372}, .caption = "parar", .tabIndex = 7},
        {.kind = Kind::Timer, .name = "tiempo2", .interval = 100, .enabled = false},
        {.kind = Kind::Timer, .name = "tiempocero2", .interval = 1, .enabled = true},
    };
}

// ---- Handlers ----

namespace {

// The whole stripe field for one `cima`: the first band's top edge at height `cima`.
void ba1(Screen& s, std::int16_t cima) {
    shell::PictureBox& fondo2 = s.pictureBox("fondo2");
    fondo2.Scale({0, 110}, {100, 0});
    fondo2.Cls();
    fondo2.setFillColor(shell::rgb(0, 0, 0));
    int y = cima;
    for (int n = 1; n <= 6; ++n) {
        fondo2.LineBF({0, double(y)}, {100, double(y - 10)});  // in the box's foreground colour
        y -= 20;
    }
}

void tiempocero2_Timer(Screen& s, Vars& v) {
    v.nivel = 110;
    v.cima = v.nivel;
    ba1(s, v.cima);
    s.timer("tiempocero2").setEnabled(false);
}

void iniciar2_Click(Screen& s) {
    s.timer("tiempo2").setEnabled(true);
}

void parar2_Click(Screen& s) {
    s.timer("tiempo2").setEnabled(false);
}

void tiempo2_Timer(Screen& s, Vars& v) {
    v.nivel = std::int16_t(v.nivel - 2);
    if (v.nivel == 98)
        v.nivel = 118;
    v.cima = v.nivel;
    ba1(s, v.cima);
}

}  // namespace

void wire(Screen& s) {
    Vars& v = s.vars<Vars>();
    s.onTimer("tiempocero2", [&s, &v] { tiempocero2_Timer(s, v); });
    s.onClick("iniciar2", [&s] { iniciar2_Click(s); });
    s.onClick("parar2", [&s] { parar2_Click(s); });
    s.onTimer("tiempo2", [&s, &v] { tiempo2_Timer(s, v); });
}

}  // namespace demos::ilu109
