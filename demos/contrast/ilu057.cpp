#include "ilu057.h"

#include "shell/screen.h"

namespace demos::ilu057 {

using shell::Control;
using shell::Kind;

// Design data, front to back. The pictures are drawings of their own: the ring (`d0`, `d1`, `d5`),
// its left and right halves (`d2`, `d3`) and the pencil (`d6`).
std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "d1", .rect = {3828, 960, 1800, 1800}, .picture = "ilu057_anillo", .border = false},
        {.kind = Kind::Line, .name = "Line1", .parent = "d1", .line = {900, 0, 900, 1999}},
        {.kind = Kind::PictureBox, .name = "d2", .rect = {6120, 960, 900, 1800}, .picture = "ilu057_izquierda", .border = false},
        {.kind = Kind::PictureBox, .name = "d3", .rect = {7200, 960, 900, 1800}, .picture = "ilu057_derecha", .border = false},
        {.kind = Kind::PictureBox, .name = "d4", .rect = {960, 3000, 2040, 3132}, .border = false},
        {.kind = Kind::PictureBox, .name = "d6", .parent = "d4", .rect = {900, 20, 200, 3000}, .picture = "ilu057_lapiz",
         .back = shell::kWhite, .border = false},
        {.kind = Kind::PictureBox, .name = "d5", .parent = "d4", .rect = {0, 600, 2000, 2000}, .picture = "ilu057_anillo", .border = false},
        {.kind = Kind::HScrollBar, .name = "mover", .rect = {3000, 5760, 1332, 252}, .min = -50, .max = 50, .value = 0},
        {.kind = Kind::PictureBox, .name = "d0", .rect = {1560, 960, 1800, 1800}, .picture = "ilu057_anillo", .border = false},
        {.kind = Kind::Label, .name = "Label2", .parent = "Picture1", .rect = {1920, 2760, 492, 252}, .caption = "fig. 1"},
        {.kind = Kind::Label, .name = "Label1", .parent = "Picture1", .rect = {4200, 2760, 492, 252}, .caption = "fig. 2"},
        {.kind = Kind::Label, .name = "Label3", .parent = "Picture1", .rect = {6560, 2760, 492, 252}, .caption = "fig. 3"},
    };
}

namespace {

// The pencil's left edge goes to 10 twips per step of the bar from its place at 0, 900 twips.
void mover_Change(shell::Screen& s) {
    const std::int16_t v = s.scrollBar("mover").Value();
    s.pictureBox("d6").Move(float(10 * v + 900));
}

}  // namespace

void wire(shell::Screen& s) {
    s.onChange("mover", [&s] { mover_Change(s); });
}

}  // namespace demos::ilu057
