#include "ilu006.h"

#include "shell/screen.h"

#include <cstdint>

namespace demos::ilu006 {

using shell::Control;
using shell::Kind;

// Design data, front to back. `d` lies on the window, over `Picture1` (at 3840, 960 in its
// coordinates); `base1` lies in `Picture1`. On `vertical`, `horizontal` and `cursor1v` Min is the
// larger end, so the down and right arrows lower the value.
std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "d", .rect = {4200, 960, 4000, 2000}},
        {.kind = Kind::Timer, .name = "tiempo", .parent = "d", .interval = 1, .enabled = true},
        {.kind = Kind::VScrollBar, .name = "vertical", .parent = "d", .rect = {3600, 240, 252, 492},
         .min = 90, .max = 10, .value = 90, .smallChange = 10, .largeChange = 1},
        {.kind = Kind::HScrollBar, .name = "horizontal", .parent = "d", .rect = {3360, 840, 492, 252},
         .min = 50, .max = -50, .value = 0, .smallChange = 1, .largeChange = 10},
        {.kind = Kind::PictureBox, .name = "base1", .parent = "Picture1", .rect = {1080, 2880, 3000, 3000}},
        {.kind = Kind::Timer, .name = "tiempo1", .parent = "base1", .interval = 1, .enabled = true},
        {.kind = Kind::Button, .name = "validar", .parent = "base1", .rect = {240, 120, 732, 372}, .caption = "validar"},
        {.kind = Kind::VScrollBar, .name = "cursor1v", .parent = "base1", .rect = {2520, 600, 252, 1692},
         .min = 60, .max = 20, .value = 60, .smallChange = 1, .largeChange = 1},
        {.kind = Kind::HScrollBar, .name = "cursor1h", .parent = "base1", .rect = {500, 2520, 1812, 252},
         .min = 20, .max = 30, .value = 20, .smallChange = 1, .largeChange = 1},
    };
}

namespace {

constexpr shell::Colour kPureRed = shell::rgb(255, 0, 0);
constexpr shell::Colour kPureGreen = shell::rgb(0, 255, 0);

// The parallelogram in `d`: upper side of height V, lower side shifted by -H, and the two equal
// segments from the origin to the upper corners. Whole numbers, in 16-bit arithmetic.
void dibujard(shell::Screen& s) {
    shell::PictureBox& d = s.pictureBox("d");
    d.Cls();
    d.Scale({-200, 100}, {200, -10});
    d.setDrawWidth(2);
    d.setForeColor(kPureRed);
    const std::int16_t V = s.scrollBar("vertical").Value();
    const std::int16_t H = s.scrollBar("horizontal").Value();
    const std::int16_t lowerLeft = std::int16_t(-100 - H);
    const std::int16_t lowerRight = std::int16_t(100 - H);
    d.Line({-100, float(V)}, {100, float(V)});
    d.Line({float(lowerLeft), 0}, {float(lowerRight), 0});
    d.Line({0, 0}, {-100, float(V)});
    d.Line({0, 0}, {100, float(V)});
    d.Line({-100, float(V)}, {float(lowerLeft), 0});
    d.Line({100, float(V)}, {float(lowerRight), 0});
}

// The two segments in `base1`: horizontal 2 × `cursor1h` long, vertical `cursor1v` long.
void dibujarbase1(shell::Screen& s) {
    shell::PictureBox& base1 = s.pictureBox("base1");
    float& mitad = s.vars<Vars>().mitad;
    base1.Cls();
    base1.Scale({-50, 80}, {50, -20});
    base1.setDrawWidth(2);
    mitad = float(s.scrollBar("cursor1h").Value());
    base1.Line({-mitad, 0}, {mitad, 0}, kPureRed);
    base1.Line({0, 0}, {0, float(s.scrollBar("cursor1v").Value())}, kPureRed);
}

void tiempo_Timer(shell::Screen& s) {
    dibujard(s);
    s.timer("tiempo").setEnabled(false);
}

void tiempo1_Timer(shell::Screen& s) {
    dibujarbase1(s);
    s.timer("tiempo1").setEnabled(false);
}

// The square standing on the horizontal segment, outline only, over what is drawn. It uses the
// `mitad` of the last drawing of `base1`, from this visit or an earlier one.
void validar_Click(shell::Screen& s) {
    shell::PictureBox& base1 = s.pictureBox("base1");
    const float mitad = s.vars<Vars>().mitad;
    base1.Scale({-50, 80}, {50, -20});
    const float side = 2 * mitad;
    base1.LineB({-mitad, 0}, {mitad, side}, kPureGreen);
}

}  // namespace

void wire(shell::Screen& s) {
    s.onTimer("tiempo", [&s] { tiempo_Timer(s); });
    s.onTimer("tiempo1", [&s] { tiempo1_Timer(s); });
    s.onChange("vertical", [&s] { dibujard(s); });    // vertical_Change
    s.onChange("horizontal", [&s] { dibujard(s); });  // horizontal_Change
    s.onChange("cursor1v", [&s] { dibujarbase1(s); });  // cursor1v_Change
    s.onChange("cursor1h", [&s] { dibujarbase1(s); });  // cursor1h_Change
    s.onClick("validar", [&s] { validar_Click(s); });
}

}  // namespace demos::ilu006
