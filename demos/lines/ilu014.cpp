#include "ilu014.h"

#include "shell/screen.h"

#include <cstdint>

namespace demos::ilu014 {

using shell::Control;
using shell::Kind;

constexpr shell::Colour kPureRed = shell::rgb(255, 0, 0);
constexpr shell::Colour kPureBlue = shell::rgb(0, 0, 255);

// Design data, front to back, in `Picture1` (which keeps its twips throughout). At rest `linea`
// lies exactly over the lower segment of the page drawing's figure.
std::vector<Control> controls() {
    return {
        {.kind = Kind::Line, .name = "linea", .parent = "Picture1", .line = {1870, 4640, 2150, 4640},
         .borderColor = kPureRed, .borderWidth = 2},
        {.kind = Kind::HScrollBar, .name = "alargar", .parent = "Picture1", .rect = {2160, 5160, 1092, 252},
         .min = 0, .max = 200, .value = 0, .smallChange = 1, .largeChange = 1},
        {.kind = Kind::Button, .name = "comparar", .parent = "Picture1", .rect = {1320, 5520, 1212, 372}, .caption = "Comparar"},
    };
}

namespace {

// The segment grows by v twips at each end, symmetrically about x = 2010.
void alargar_Change(shell::Screen& s) {
    const std::int16_t v = s.scrollBar("alargar").Value();
    shell::LineControl& linea = s.line("linea");
    linea.setX1(float(1870 - v));
    linea.setX2(float(2150 + v));
}

// Blue lines up from both ends of `linea`, past the upper segment, with the default one-pixel pen.
// Nothing is cleared before or after.
void comparar_Click(shell::Screen& s) {
    shell::PictureBox& picture = s.pictureBox("Picture1");
    const shell::LineControl& linea = s.line("linea");
    const float x1 = linea.x1();
    picture.Line({x1, 4640}, {x1, 3500}, kPureBlue);
    const float x2 = linea.x2();
    picture.Line({x2, 4640}, {x2, 3500}, kPureBlue);
}

}  // namespace

void wire(shell::Screen& s) {
    s.onChange("alargar", [&s] { alargar_Change(s); });
    s.onClick("comparar", [&s] { comparar_Click(s); });
}

}  // namespace demos::ilu014
