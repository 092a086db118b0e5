// Page 33: the café wall. Five courses of black tiles separated by green mortar lines in `dib`;
// `espe` ("ancho de las líneas") sets the width of the mortar, `despla` ("desplazamiento de las
// capas") the shift of every second course. The wall is drawn by a one-shot timer just after the
// screen opens and again after every change of either scroll bar. The screen keeps no variables.

#include "ilu033.h"

#include "shell/screen.h"

namespace demos::ilu033 {

using shell::Control;
using shell::Kind;
using shell::PictureBox;
using shell::Screen;

// ---- Design data, front to back ----

std::vector<Control> controls() {
    return {
        {.kind = Kind::PictureBox, .name = "dib", .rect = {2040, 2160, 5412, 2000}, .back = shell::kWindowBackground},
        {.kind = Kind::Label, .name = "Label2", .parent = "Picture1", .rect = {1320, 4680, 1692, 252}, .caption = "ancho de las líneas"},
        {.kind = Kind::HScrollBar, .name = "espe", .rect = {3360, 4680, 852, 252},
         .min = 1, .max = 5, .value = 1, .smallChange = 1, .largeChange = 1},
        {.kind = Kind::Label, .name = "Label1", .parent = "Picture1", .rect = {3960, 4680, 2532, 252}, .caption = "desplazamiento de las capas"},
        {.kind = Kind::HScrollBar, .name = "despla", .rect = {6840, 4680, 972, 252},
         .min = 10, .max = 0, .value = 10, .smallChange = 1, .largeChange = 1},
        {.kind = Kind::Timer, .name = "tiempo", .interval = 1, .enabled = true},
    };
}

// ---- Handlers ----

namespace {

// The screen's drawing routine: the whole wall from the current values of both scroll bars.
void dibujar_pared(Screen& s) {
    PictureBox& dib = s.pictureBox("dib");
    constexpr shell::Colour kVerde = shell::kGreen;
    constexpr shell::Colour kNegro = shell::kBlack;
    auto caja = [&dib](double x1, double y1, double x2, double y2, shell::Colour c) {
        dib.setFillColor(c);
        dib.LineB({x1, y1}, {x2, y2}, c);
    };

    dib.Cls();
    dib.Scale({0, 200}, {200, 0});
    dib.setFillStyle(0);
    const std::int16_t w = 20;   // tile width, and the space between two tiles of a course
    const std::int16_t h = 30;   // tile height
    const std::int16_t L = 600;  // band length
    const std::int16_t e = s.scrollBar("espe").Value();
    const std::int16_t d = s.scrollBar("despla").Value();
    std::int16_t signo = 1;  // course sign

    caja(0, 0, L, e, kVerde);  // the bottom band
    std::int16_t x = 0;
    std::int16_t yb = e;
    for (int curso = 0; curso < 5; ++curso) {
        std::int16_t xr = x + w;
        const std::int16_t yt = yb + h;
        for (int baldosa = 0; baldosa < 5; ++baldosa) {
            caja(x, yb, xr, yt, kNegro);
            x = xr + w;
            xr = x + w;
        }
        signo = -signo;
        x = signo == 1 ? 0 : d;
        caja(0, yt, L, yt + e, kVerde);  // the band above the course
        yb = yt + e;
    }
}

void tiempo_Timer(Screen& s) {
    dibujar_pared(s);
    s.timer("tiempo").setEnabled(false);
}

void espe_Change(Screen& s) {
    dibujar_pared(s);
}

void despla_Change(Screen& s) {
    dibujar_pared(s);
}

}  // namespace

void wire(Screen& s) {
    s.onTimer("tiempo", [&s] { tiempo_Timer(s); });
    s.onChange("espe", [&s] { espe_Change(s); });
    s.onChange("despla", [&s] { despla_Change(s); });
}

}  // namespace demos::ilu033
