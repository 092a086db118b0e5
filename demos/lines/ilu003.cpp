#include "ilu003.h"

#include "shell/screen.h"

#include <cmath>

namespace demos::ilu003 {

using shell::Control;
using shell::Kind;

// Design data, front to back. Everything lies in `Picture1`; the frames hold the fixed figures as
// line controls, in twips from the frame's top-left corner.
std::vector<Control> controls() {
    return {
        {.kind = Kind::Label, .name = "Label1", .parent = "Picture1", .rect = {840, 960, 3852, 612},
         .caption = "La ilusión de Müller-Lyer es muy fuerte si las flechas son muy agudas. Compruébelo tocando el botón \"iniciar\"."},
        {.kind = Kind::Button, .name = "iniciar", .parent = "Picture1", .rect = {1680, 1680, 852, 372}, .caption = "iniciar"},
        {.kind = Kind::Button, .name = "parar", .parent = "Picture1", .rect = {2640, 1680, 852, 372}, .caption = "parar"},
        {.kind = Kind::Timer, .name = "tiempoa", .parent = "Picture1", .interval = 500, .enabled = false},
        {.kind = Kind::Frame, .name = "figa1", .parent = "Picture1", .rect = {5160, 1080, 3372, 372}, .border = false},
        {.kind = Kind::Line, .name = "Line9", .parent = "figa1", .line = {480, 240, 2760, 240}},
        {.kind = Kind::Line, .name = "Line7", .parent = "figa1", .line = {960, 120, 480, 240}},
        {.kind = Kind::Line, .name = "Line10", .parent = "figa1", .line = {480, 240, 960, 360}},
        {.kind = Kind::Line, .name = "Line8", .parent = "figa1", .line = {2280, 120, 2760, 240}},
        {.kind = Kind::Line, .name = "Line3", .parent = "figa1", .line = {2760, 240, 2280, 360}},
        {.kind = Kind::Frame, .name = "figa2", .parent = "Picture1", .rect = {5160, 1044, 3372, 372}, .border = false, .visible = false},
        {.kind = Kind::Line, .name = "Line2", .parent = "figa2", .line = {480, 240, 2760, 240}},
        {.kind = Kind::Line, .name = "Line4", .parent = "figa2", .line = {0, 120, 480, 240}},
        {.kind = Kind::Line, .name = "Line5", .parent = "figa2", .line = {480, 240, 0, 360}},
        {.kind = Kind::Line, .name = "Line6", .parent = "figa2", .line = {3240, 120, 2760, 240}},
        {.kind = Kind::Line, .name = "Line1", .parent = "figa2", .line = {2760, 240, 3240, 360}},
        {.kind = Kind::Label, .name = "Label2", .parent = "Picture1", .rect = {840, 2280, 3852, 612},
         .caption = "Pero es muy débil si las flechas están muy abiertas. Compruébelo tocando el botón \"iniciar\"."},
        {.kind = Kind::Button, .name = "iniciarc", .parent = "Picture1", .rect = {1680, 2916, 852, 372}, .caption = "iniciar"},
        {.kind = Kind::Button, .name = "pararc", .parent = "Picture1", .rect = {2640, 2916, 852, 372}, .caption = "parar"},
        {.kind = Kind::Timer, .name = "tiempoc", .parent = "Picture1", .interval = 500, .enabled = false},
        {.kind = Kind::Frame, .name = "figc1", .parent = "Picture1", .rect = {5160, 2160, 3372, 816}, .border = false},
        {.kind = Kind::Line, .name = "Line34", .parent = "figc1", .line = {480, 360, 2760, 360}},
        {.kind = Kind::Line, .name = "Line32", .parent = "figc1", .line = {600, 0, 480, 360}},
        {.kind = Kind::Line, .name = "Line35", .parent = "figc1", .line = {480, 360, 600, 720}},
        {.kind = Kind::Line, .name = "Line33", .parent = "figc1", .line = {2640, 0, 2760, 360}},
        {.kind = Kind::Line, .name = "Line31", .parent = "figc1", .line = {2760, 360, 2640, 720}},
        {.kind = Kind::Frame, .name = "figc2", .parent = "Picture1", .rect = {5160, 2160, 3372, 732}, .border = false, .visible = false},
        {.kind = Kind::Line, .name = "Line37", .parent = "figc2", .line = {480, 360, 2760, 360}},
        {.kind = Kind::Line, .name = "Line38", .parent = "figc2", .line = {360, 0, 480, 360}},
        {.kind = Kind::Line, .name = "Line39", .parent = "figc2", .line = {480, 360, 360, 720}},
        {.kind = Kind::Line, .name = "Line40", .parent = "figc2", .line = {2880, 0, 2760, 360}},
        {.kind = Kind::Line, .name = "Line36", .parent = "figc2", .line = {2760, 360, 2880, 720}},
        // Its right end lies 132 twips under `base`: the words wrap inside the part that shows.
        {.kind = Kind::Label, .name = "Label3", .parent = "Picture1", .rect = {840, 4080, 3852, 732},
         .caption = "En este ejercicio, usted puede variar la inclinación de las flechas por medio del cursor."},
        {.kind = Kind::Button, .name = "iniciarb", .parent = "Picture1", .rect = {1680, 4680, 852, 372}, .caption = "iniciar"},
        {.kind = Kind::Button, .name = "pararb", .parent = "Picture1", .rect = {2640, 4680, 852, 372}, .caption = "parar"},
        {.kind = Kind::Timer, .name = "tiempob", .parent = "Picture1", .interval = 500, .enabled = false},
        {.kind = Kind::Label, .name = "Label4", .parent = "Picture1", .rect = {840, 5200, 972, 252}, .caption = "inclinación"},
        {.kind = Kind::HScrollBar, .name = "angulo", .parent = "Picture1", .rect = {1920, 5160, 2292, 252},
         .min = 10, .max = 80, .value = 10, .smallChange = 1, .largeChange = 1},
        {.kind = Kind::PictureBox, .name = "base", .parent = "Picture1", .rect = {4560, 3720, 4000, 2000}},
    };
}

namespace {

constexpr shell::Colour kPureRed = shell::rgb(255, 0, 0);

// One tick of a fixed pair: the "2" figure when the phase is 1, the "1" figure otherwise.
void alternate(shell::Frame& one, shell::Frame& two, std::int16_t& fase) {
    if (fase == 1) {
        one.setVisible(false);
        two.setVisible(true);
    } else {
        two.setVisible(false);
        one.setVisible(true);
    }
    fase = std::int16_t(-fase);
}

void Form_Load(shell::Screen& s) {
    s.vars<Vars>().faseb = 1;
}

void iniciar_Click(shell::Screen& s) {
    s.vars<Vars>().fasea = 1;
    s.timer("tiempoa").setEnabled(true);
}

void parar_Click(shell::Screen& s) {
    s.timer("tiempoa").setEnabled(false);
}

void iniciarc_Click(shell::Screen& s) {
    s.vars<Vars>().fasec = 1;
    s.timer("tiempoc").setEnabled(true);
}

void pararc_Click(shell::Screen& s) {
    s.timer("tiempoc").setEnabled(false);
}

// `faseb` is not reset: after a stop, the next drawing swaps the fins of the one on screen.
void iniciarb_Click(shell::Screen& s) {
    s.timer("tiempob").setEnabled(true);
}

void pararb_Click(shell::Screen& s) {
    s.timer("tiempob").setEnabled(false);
}

void tiempoa_Timer(shell::Screen& s) {
    alternate(s.frame("figa1"), s.frame("figa2"), s.vars<Vars>().fasea);
}

void tiempoc_Timer(shell::Screen& s) {
    alternate(s.frame("figc1"), s.frame("figc2"), s.vars<Vars>().fasec);
}

// Figure b: two shafts, and eight fins at the inclination `angulo` holds now. With `faseb` 1 the
// upper shaft gets outward fins and the lower one arrowheads; each tick swaps them.
void tiempob_Timer(shell::Screen& s) {
    Vars& vars = s.vars<Vars>();
    shell::PictureBox& base = s.pictureBox("base");
    base.Scale({-100, 50}, {100, -50});
    base.Cls();
    base.Line({-60, 25}, {60, 25}, kPureRed);
    base.Line({-60, -25}, {60, -25}, kPureRed);
    const std::int16_t v = s.scrollBar("angulo").Value();
    const double a = v * 3.14159 / 180;
    const std::int16_t along = std::int16_t(20 * vars.faseb);
    const double dx = std::cos(a) * along;
    const double dy = std::sin(a) * along;
    // End points stay double here; Line takes them as single precision.
    base.Line({60, 25}, {60 + dx, 25 + dy}, kPureRed);
    base.Line({60, 25}, {60 + dx, 25 - dy}, kPureRed);
    base.Line({-60, 25}, {-60 - dx, 25 + dy}, kPureRed);
    base.Line({-60, 25}, {-60 - dx, 25 - dy}, kPureRed);
    base.Line({60, -25}, {60 - dx, -25 + dy}, kPureRed);
    base.Line({60, -25}, {60 - dx, -25 - dy}, kPureRed);
    base.Line({-60, -25}, {-60 + dx, -25 + dy}, kPureRed);
    base.Line({-60, -25}, {-60 + dx, -25 - dy}, kPureRed);
    vars.faseb = std::int16_t(-vars.faseb);
}

}  // namespace

void wire(shell::Screen& s) {
    s.onLoad([&s] { Form_Load(s); });
    s.onClick("iniciar", [&s] { iniciar_Click(s); });
    s.onClick("parar", [&s] { parar_Click(s); });
    s.onClick("iniciarc", [&s] { iniciarc_Click(s); });
    s.onClick("pararc", [&s] { pararc_Click(s); });
    s.onClick("iniciarb", [&s] { iniciarb_Click(s); });
    s.onClick("pararb", [&s] { pararb_Click(s); });
    s.onTimer("tiempoa", [&s] { tiempoa_Timer(s); });
    s.onTimer("tiempoc", [&s] { tiempoc_Timer(s); });
    s.onTimer("tiempob", [&s] { tiempob_Timer(s); });
}

}  // namespace demos::ilu003
