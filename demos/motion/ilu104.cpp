// Page 104: alternating ring pairs. The upper pair takes turns every 80 ms, the lower one (the ring
// around a still disc) every 200 ms; the two pairs are independent.

#include "ilu104.h"

#include "shell/screen.h"

namespace demos::ilu104 {

using shell::Control;
using shell::Kind;
using shell::Screen;

// ---- Design data, front to back ----

std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "base1", .rect = {6700, 1000, 1700, 1700}, .picture = "ilu104_base1", .border = false,
         .visible = false, .tabIndex = 5},
        {.kind = Kind::PictureBox, .name = "base2", .rect = {6700, 1000, 1700, 1700}, .picture = "ilu104_base2", .border = false,
         .visible = false, .tabIndex = 12},
        {.kind = Kind::Button, .name = "girar1", .parent = "Picture1", .rect = {5160, 1320, 732, 312}, .caption = "girar", .tabIndex = 6},
        {.kind = Kind::Button, .name = "parar1", .rect = {5520, 1800, 732, 312}, .caption = "parar", .tabIndex = 10},
        {.kind = Kind::Timer, .name = "tiempo1", .parent = "Picture1", .interval = 80, .enabled = false},
        {.kind = Kind::PictureBox, .name = "base3", .parent = "Picture1", .rect = {6400, 4000, 1700, 1700}, .picture = "ilu104_base3",
         .border = false, .visible = false, .tabIndex = 7},
        {.kind = Kind::PictureBox, .name = "base4", .parent = "Picture1", .rect = {6400, 4000, 1700, 1700}, .picture = "ilu104_base4",
         .border = false, .visible = false, .tabIndex = 8},
        {.kind = Kind::Button, .name = "girar2", .rect = {5520, 4320, 732, 312}, .caption = "girar", .tabIndex = 9},
        {.kind = Kind::Button, .name = "parar2", .rect = {5520, 4800, 732, 312}, .caption = "parar", .tabIndex = 11},
        {.kind = Kind::Timer, .name = "tiempo2", .interval = 200, .enabled = false},
    };
}

// ---- Handlers ----

namespace {

// One tick of a pair: the second picture when the phase is 1, the first otherwise; the one that
// goes is hidden before the other is shown.
void alternate(shell::PictureBox& first, shell::PictureBox& second, std::int16_t& fase) {
    if (fase == 1) {
        first.setVisible(false);
        second.setVisible(true);
    } else {
        first.setVisible(true);
        second.setVisible(false);
    }
    fase = std::int16_t(-fase);
}

void girar1_Click(Screen& s, Vars& v) {
    s.pictureBox("base1").setVisible(true);
    s.pictureBox("base2").setVisible(false);
    v.fase1 = 1;
    s.timer("tiempo1").setEnabled(true);
}

void parar1_Click(Screen& s) {
    s.timer("tiempo1").setEnabled(false);
}

void tiempo1_Timer(Screen& s, Vars& v) {
    alternate(s.pictureBox("base1"), s.pictureBox("base2"), v.fase1);
}

void girar2_Click(Screen& s, Vars& v) {
    s.pictureBox("base3").setVisible(true);
    s.pictureBox("base4").setVisible(false);
    v.fase2 = 1;
    s.timer("tiempo2").setEnabled(true);
}

void parar2_Click(Screen& s) {
    s.timer("tiempo2").setEnabled(false);
}

void tiempo2_Timer(Screen& s, Vars& v) {
    alternate(s.pictureBox("base3"), s.pictureBox("base4"), v.fase2);
}

}  // namespace

void wire(Screen& s) {
    Vars& v = s.vars<Vars>();
    s.onClick("girar1", [&s, &v] { girar1_Click(s, v); });
    s.onClick("parar1", [&s] { parar1_Click(s); });
    s.onTimer("tiempo1", [&s, &v] { tiempo1_Timer(s, v); });
    s.onClick("girar2", [&s, &v] { girar2_Click(s, v); });
    s.onClick("parar2", [&s] { parar2_Click(s); });
    s.onTimer("tiempo2", [&s, &v] { tiempo2_Timer(s, v); });
}

}  // namespace demos::ilu104
