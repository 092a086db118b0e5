// Page 108: the three-band spiral. 3001 dots set one by one: red inside, blue in the middle (wound
// the other way), green outside. A tick erases each dot at the old turn (in white) and sets it 30
// degrees further on, band by band in the order inner, outer, middle; the middle band's erasing can
// bite into red and green dots drawn earlier in the same tick.

#include "ilu108.h"

#include "shell/screen.h"

#include <cmath>

namespace demos::ilu108 {

using shell::Control;
using shell::Kind;
using shell::Screen;

// ---- Design data, front to back (all inside `Picture1`) ----

std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "fondo", .parent = "Picture1", .rect = {240, 1800, 4000, 4000}, .border = false, .tabIndex = 7},
        {.kind = Kind::Button, .name = "iniciar", .parent = "Picture1", .rect = {1320, 5880, 972, 312}, .caption = "animar", .tabIndex = 6},
        {.kind = Kind::Button, .name = "parar", .parent = "Picture1", .rect = {2520, 5880, 972, 312}, .caption = "parar", .tabIndex = 5},
        {.kind = Kind::Timer, .name = "tiempo", .parent = "Picture1", .interval = 1, .enabled = false},
        {.kind = Kind::Timer, .name = "tiempocero", .parent = "Picture1", .interval = 1, .enabled = true},
    };
}

// ---- Handlers ----

namespace {

using shell::kPi;
constexpr shell::Colour kRed = shell::rgb(255, 0, 0);
constexpr shell::Colour kBlue = shell::rgb(0, 0, 255);
constexpr shell::Colour kGreen = shell::rgb(0, 255, 0);
constexpr shell::Colour kErase = shell::rgb(255, 255, 255);

// Dot k at turn f, in the box's user coordinates (origin at the centre, y up). The middle band winds
// the other way.
QPointF dot(const Vars& v, float k, double f, bool middle) {
    const double t = middle ? -f - v.incremento * k : v.incremento * k + f;
    return {(k * 0.05) * std::cos(t), (k * 0.05) * std::sin(t)};
}

// Dots go straight into the box's pixels, one by one in the order below.
using Dots = shell::PictureBox::Dots;

// One band at its first drawing.
void drawBand(Dots& fondo, Vars& v, float from, float to, shell::Colour colour, bool middle) {
    for (v.punto = from; v.punto <= to; v.punto += 1.0f)
        fondo.PSet(dot(v, v.punto, v.fase, middle), colour);
}

// One band at a tick: each dot erased at the old turn, then set at the new one.
void turnBand(Dots& fondo, Vars& v, double vieja, float from, float to, shell::Colour colour, bool middle) {
    for (v.punto = from; v.punto <= to; v.punto += 1.0f) {
        fondo.PSet(dot(v, v.punto, vieja, middle), kErase);
        fondo.PSet(dot(v, v.punto, v.fase, middle), colour);
    }
}

void tiempocero_Timer(Screen& s, Vars& v) {
    shell::PictureBox& fondo = s.pictureBox("fondo");
    fondo.Scale({-150, 150}, {150, -150});
    v.incremento = kPi / 128;
    v.fase = 0;
    v.avance = kPi / 6;
    fondo.setDrawWidth(4);
    {
        Dots dots(fondo);
        drawBand(dots, v, 0, 1000, kRed, false);
        drawBand(dots, v, 1001, 2000, kBlue, true);
        drawBand(dots, v, 2001, 3000, kGreen, false);
    }
    s.timer("tiempocero").setEnabled(false);
}

void iniciar_Click(Screen& s) {
    s.timer("tiempo").setEnabled(true);
}

void parar_Click(Screen& s) {
    s.timer("tiempo").setEnabled(false);
}

void tiempo_Timer(Screen& s, Vars& v) {
    const double vieja = v.fase;
    v.fase = v.fase - v.avance;
    shell::PictureBox& fondo = s.pictureBox("fondo");
    fondo.setDrawWidth(4);
    Dots dots(fondo);
    turnBand(dots, v, vieja, 0, 1000, kRed, false);
    turnBand(dots, v, vieja, 2001, 3000, kGreen, false);
    turnBand(dots, v, vieja, 1001, 2000, kBlue, true);
}

}  // namespace

void wire(Screen& s) {
    Vars& v = s.vars<Vars>();
    s.onTimer("tiempocero", [&s, &v] { tiempocero_Timer(s, v); });
    s.onClick("iniciar", [&s] { iniciar_Click(s); });
    s.onClick("parar", [&s] { parar_Click(s); });
    s.onTimer("tiempo", [&s, &v] { tiempo_Timer(s, v); });
}

}  // namespace demos::ilu108
