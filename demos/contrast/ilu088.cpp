#include "ilu088.h"

#include "shell/screen.h"

#include <thread>

namespace demos::ilu088 {

using shell::Control;
using shell::Kind;

// Design data, front to back. `marco` is painted on `Picture2` and `cuadro` lies in front of it:
// what shows of the frame is the part of its 16-pixel border round the square. Both start white,
// invisible on the white page.
std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "Picture2", .parent = "Picture1", .rect = {1560, 2640, 1812, 2772}, .border = false},
        {.kind = Kind::Button, .name = "ejecutar", .parent = "Picture2", .rect = {480, 2280, 852, 372}, .caption = "ejecutar"},
        {.kind = Kind::HScrollBar, .name = "cursor", .parent = "Picture2", .rect = {360, 1920, 1092, 252}, .min = 0, .max = 10, .value = 0},
        {.kind = Kind::PictureBox, .name = "cuadro", .parent = "Picture2", .rect = {354, 600, 1000, 1000}, .back = shell::kWhite, .border = false},
        {.kind = Kind::Shape, .name = "marco", .parent = "Picture2", .rect = {257, 500, 1212, 1212}, .transparent = true,
         .borderColor = shell::kWhite, .borderWidth = 16},
    };
}

namespace {

void cursor_Change(shell::Screen& s) {
    shell::PaintTogether together(s);
    s.pictureBox("cuadro").setBackColor(shell::kWhite);
    s.shape("marco").setBorderColor(shell::kWhite);
}

// One trial. The square is painted black and put on the display before the wait starts, and
// stays black for v x 20 ms and one frame of the display, the same on every machine. The thread
// is held meanwhile: nothing is painted or handled, and clicks wait their turn. Then the square
// turns white and the frame black in one paint.
void ejecutar_Click(shell::Screen& s) {
    shell::PictureBox& cuadro = s.pictureBox("cuadro");
    cuadro.setBackColor(shell::kBlack);
    s.paintNow();
    const auto shown = std::chrono::steady_clock::now();
    const std::int16_t v = s.scrollBar("cursor").Value();
    std::this_thread::sleep_until(shown + v * kStep + s.displayFrame());
    shell::PaintTogether together(s);
    cuadro.setBackColor(shell::kWhite);
    s.shape("marco").setBorderColor(shell::kBlack);
}

}  // namespace

void wire(shell::Screen& s) {
    s.onChange("cursor", [&s] { cursor_Change(s); });
    s.onClick("ejecutar", [&s] { ejecutar_Click(s); });
}

}  // namespace demos::ilu088
