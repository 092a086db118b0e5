#include "ilu056.h"

#include "shell/screen.h"

namespace demos::ilu056 {

using shell::Control;
using shell::Kind;

namespace {
constexpr int kSquares = 16;
constexpr int kBands = 8;
constexpr shell::Colour kLightGrey = shell::rgb(0xE0, 0xE0, 0xE0);
}  // namespace

// Design data, front to back. The tray `bandeja` holds the squares in front of the bands.
std::vector<Control> controls() {
    std::vector<Control> c = {
        {.kind = Kind::Frame, .name = "Frame1", .rect = {7080, 2640, 1332, 1572}},
        {.kind = Kind::Label, .name = "Label1", .parent = "Frame1", .rect = {120, 240, 1212, 252}, .caption = "Elija un color", .transparent = true},
        {.kind = Kind::Button, .name = "rojo", .parent = "Frame1", .rect = {320, 480, 732, 252}, .caption = "rojo"},
        {.kind = Kind::Button, .name = "verde", .parent = "Frame1", .rect = {320, 840, 732, 252}, .caption = "verde"},
        {.kind = Kind::Button, .name = "azul", .parent = "Frame1", .rect = {320, 1200, 732, 252}, .caption = "azul"},
        {.kind = Kind::PictureBox, .name = "bandeja", .rect = {2040, 2040, 4800, 3000}, .back = shell::kBlack},
        {.kind = Kind::HScrollBar, .name = "grisear", .rect = {3600, 5280, 1776, 252}, .min = 200, .max = 0, .value = 200,
         .smallChange = 1, .largeChange = 50},
        {.kind = Kind::Label, .name = "Label2", .parent = "Picture1", .rect = {3240, 5520, 1932, 252}, .caption = "variar el brillo del gris",
         .transparent = true},
    };
    // color(1) to color(8) on black, color(9) to color(16) on the bands.
    constexpr int kSquareLeft[kSquares] = {0, 600, 1200, 1800, 2400, 3000, 3600, 4200, 301, 901, 1501, 2101, 2701, 3301, 3901, 4500};
    for (int i = 1; i <= kSquares; ++i)
        c.push_back({.kind = Kind::Shape, .name = "color", .index = i, .parent = "bandeja",
                     .rect = {kSquareLeft[i - 1], i <= 8 ? 480 : 1920, 300, 504}, .back = shell::kGreen, .border = false});
    constexpr int kBandLeft[kBands] = {300, 901, 1501, 2100, 2701, 3301, 3901, 4501};
    for (int i = 1; i <= kBands; ++i)
        c.push_back({.kind = Kind::Shape, .name = "gris", .index = i, .parent = "bandeja", .rect = {kBandLeft[i - 1], 0, 300, 3000},
                     .back = kLightGrey, .border = false});
    return c;
}

namespace {

void paintSquares(shell::Screen& s, shell::Colour colour) {
    for (int i = 1; i <= kSquares; ++i)
        s.shape("color", i).setBackColor(colour);
}

void rojo_Click(shell::Screen& s) {
    paintSquares(s, shell::kRed);
}

void verde_Click(shell::Screen& s) {
    paintSquares(s, shell::kGreen);
}

void azul_Click(shell::Screen& s) {
    paintSquares(s, shell::kBlue);
}

// The bands take the grey v, v, v. The bar's left end stands for 200, its right end for 0.
void grisear_Change(shell::Screen& s) {
    const std::int16_t v = s.scrollBar("grisear").Value();
    for (int i = 1; i <= kBands; ++i)
        s.shape("gris", i).setBackColor(shell::rgb(v, v, v));
}

}  // namespace

void wire(shell::Screen& s) {
    s.onClick("rojo", [&s] { rojo_Click(s); });
    s.onClick("verde", [&s] { verde_Click(s); });
    s.onClick("azul", [&s] { azul_Click(s); });
    s.onChange("grisear", [&s] { grisear_Change(s); });
}

}  // namespace demos::ilu056
