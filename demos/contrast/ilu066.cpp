#include "ilu066.h"

#include "shell/screen.h"

namespace demos::ilu066 {

using shell::Control;
using shell::Kind;

// Design data, front to back. At rest the inner ends of the arms bound a gap of about 500 x 500
// twips in the middle of `Picture2`.
std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "Picture2", .rect = {3120, 1560, 4000, 4000}, .border = false},
        {.kind = Kind::PictureBox, .name = "sur", .parent = "Picture2", .rect = {1692, 2172, 492, 732}, .picture = "ilu066_sur", .border = false},
        {.kind = Kind::PictureBox, .name = "norte", .parent = "Picture2", .rect = {1680, 948, 492, 732}, .picture = "ilu066_norte", .border = false},
        {.kind = Kind::PictureBox, .name = "oeste", .parent = "Picture2", .rect = {960, 1680, 732, 492}, .picture = "ilu066_oeste", .border = false},
        {.kind = Kind::PictureBox, .name = "este", .parent = "Picture2", .rect = {2194, 1680, 732, 492}, .picture = "ilu066_este", .border = false},
        {.kind = Kind::HScrollBar, .name = "separador", .parent = "Picture1", .rect = {4080, 5760, 1212, 252}, .min = 0, .max = 10, .value = 0},
    };
}

namespace {

// Each arm slides straight out along its own axis, 50 twips per step of the bar.
void separador_Change(shell::Screen& s) {
    const std::int16_t v = s.scrollBar("separador").Value();
    const int d = 50 * v;
    s.pictureBox("norte").setTop(float(948 - d));
    s.pictureBox("sur").setTop(float(2172 + d));
    s.pictureBox("este").setLeft(float(2194 + d));
    s.pictureBox("oeste").setLeft(float(960 - d));
}

}  // namespace

void wire(shell::Screen& s) {
    s.onChange("separador", [&s] { separador_Change(s); });
}

}  // namespace demos::ilu066
