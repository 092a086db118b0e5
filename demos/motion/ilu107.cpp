// Page 107: counter-rotating spirals. Each spiral is 1001 dots set one by one; a tick erases every
// dot at the old turn (in white) and sets it again 30 degrees further on. The left spiral erases
// before it draws and stays whole; the right one draws before it erases, so near its centre the
// erasing bites into the new dots and the centre dot is left white.

#include "ilu107.h"

#include "shell/screen.h"

#include <cmath>

namespace demos::ilu107 {

using shell::Control;
using shell::Kind;
using shell::Screen;

// ---- Design data, front to back (all inside `Picture1`) ----

std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "fondo1", .parent = "Picture1", .rect = {960, 1680, 3000, 3000}, .border = false, .tabIndex = 7},
        {.kind = Kind::Button, .name = "girar1", .parent = "Picture1", .rect = {1560, 5040, 852, 372}, .caption = "girar", .tabIndex = 6},
        {.kind = Kind::Button, .name = "parar1", .parent = "Picture1", .rect = {2640, 5040, 852, 372}, .caption = "parar", .tabIndex = 5},
        {.kind = Kind::Timer, .name = "tiempo1", .parent = "Picture1", .interval = 50, .enabled = false},
        {.kind = Kind::PictureBox, .name = "fondo2", .parent = "Picture1", .rect = {4800, 1680, 3000, 3000}, .border = false, .tabIndex = 8},
        {.kind = Kind::Button, .name = "girar2", .parent = "Picture1", .rect = {5400, 5040, 852, 372}, .caption = "girar", .tabIndex = 9},
        {.kind = Kind::Button, .name = "parar2", .parent = "Picture1", .rect = {6480, 5040, 852, 372}, .caption = "parar", .tabIndex = 10},
        {.kind = Kind::Timer, .name = "tiempo2", .parent = "Picture1", .interval = 50, .enabled = false},
        {.kind = Kind::Timer, .name = "tiempouno", .parent = "Picture1", .interval = 1, .enabled = true},
    };
}

// ---- Handlers ----

namespace {

using shell::kPi;
constexpr shell::Colour kDot = shell::rgb(255, 0, 0);
constexpr shell::Colour kErase = shell::rgb(255, 255, 255);
// Dots go straight into the boxes' pixels, one by one in the order below.
using Dots = shell::PictureBox::Dots;

// Dot n of each spiral at turn f, in the boxes' user coordinates (origin at the centre, y up).
QPointF leftDot(const Vars& v, std::int16_t n, double f) {
    const double t = v.incremento1 * n + f;
    return {(n * 0.05) * std::cos(t), (n * 0.05) * std::sin(t)};
}

QPointF rightDot(const Vars& v, std::int16_t n, double f) {
    const double t = -f - v.incremento2 * n;
    return {(n * 0.05) * std::cos(t), (n * 0.05) * std::sin(t)};
}

void tiempouno_Timer(Screen& s, Vars& v) {
    shell::PictureBox& fondo1 = s.pictureBox("fondo1");
    fondo1.Scale({-50, 50}, {50, -50});
    v.incremento1 = kPi / 96;
    v.fase1 = 0;
    v.avance1 = kPi / 6;
    fondo1.setDrawWidth(4);
    {
        Dots dots1(fondo1);
        for (v.punto1 = 0; v.punto1 <= 1000; ++v.punto1)
            dots1.PSet(leftDot(v, v.punto1, v.fase1), kDot);
    }

    shell::PictureBox& fondo2 = s.pictureBox("fondo2");
    fondo2.Scale({-50, 50}, {50, -50});
    v.incremento2 = kPi / 96;
    v.fase2 = 0;
    v.avance2 = kPi / 6;
    fondo2.setDrawWidth(4);
    {
        Dots dots2(fondo2);
        for (v.punto2 = 0; v.punto2 <= 1000; ++v.punto2)
            dots2.PSet(rightDot(v, v.punto2, v.fase2), kDot);
    }

    s.timer("tiempouno").setEnabled(false);
}

void girar1_Click(Screen& s) {
    s.timer("tiempo1").setEnabled(true);
}

void parar1_Click(Screen& s) {
    s.timer("tiempo1").setEnabled(false);
}

// Left spiral: erase, then draw, dot by dot.
void tiempo1_Timer(Screen& s, Vars& v) {
    const double vieja = v.fase1;
    v.fase1 = v.fase1 - v.avance1;
    shell::PictureBox& fondo1 = s.pictureBox("fondo1");
    fondo1.setDrawWidth(4);
    Dots dots1(fondo1);
    for (v.punto1 = 0; v.punto1 <= 1000; ++v.punto1) {
        dots1.PSet(leftDot(v, v.punto1, vieja), kErase);
        dots1.PSet(leftDot(v, v.punto1, v.fase1), kDot);
    }
}

void girar2_Click(Screen& s) {
    s.timer("tiempo2").setEnabled(true);
}

void parar2_Click(Screen& s) {
    s.timer("tiempo2").setEnabled(false);
}

// Right spiral: draw, then erase, dot by dot.
void tiempo2_Timer(Screen& s, Vars& v) {
    const double vieja = v.fase2;
    v.fase2 = v.fase2 - v.avance2;
    shell::PictureBox& fondo2 = s.pictureBox("fondo2");
    fondo2.setDrawWidth(4);
    Dots dots2(fondo2);
    for (v.punto2 = 0; v.punto2 <= 1000; ++v.punto2) {
        dots2.PSet(rightDot(v, v.punto2, v.fase2), kDot);
        dots2.PSet(rightDot(v, v.punto2, vieja), kErase);
    }
}

}  // namespace

void wire(Screen& s) {
    Vars& v = s.vars<Vars>();
    s.onTimer("tiempouno", [&s, &v] { tiempouno_Timer(s, v); });
    s.onClick("girar1", [&s] { girar1_Click(s); });
    s.onClick("parar1", [&s] { parar1_Click(s); });
    s.onTimer("tiempo1", [&s, &v] { tiempo1_Timer(s, v); });
    s.onClick("girar2", [&s] { girar2_Click(s); });
    s.onClick("parar2", [&s] { parar2_Click(s); });
    s.onTimer("tiempo2", [&s, &v] { tiempo2_Timer(s, v); });
}

}  // namespace demos::ilu107
