// Page 27: two line-continuation exercises.
//
// First exercise (panel `Picture2`): after "Toque este botón para empezar el ejercicio." the grey
// square `figb` shows a red, a green and a blue segment ending on a black strip, and a white
// segment leaving it below; `espesor1` sets the strip's thickness, `inclinacion1` the slant.
// Second exercise (square `base2`): put a green strip (`espesor2`), put the two lines
// (`inclinacion2`), line the left one up with the right one (`alinear2`), then "comprobar" shows
// both lines without the strip. A step taken too early is refused with a message box.

#include "ilu027.h"

#include "shell/program.h"
#include "shell/screen.h"

#include <cmath>

namespace demos::ilu027 {

using shell::Colour;
using shell::Control;
using shell::Kind;
using shell::PictureBox;
using shell::Screen;

// ---- Design data, front to back ----

std::vector<Control> controls() {
    const shell::FontSpec* arial = &shell::fonts::kArialBold;
    return {
        {.kind = Kind::PictureBox, .name = "Picture2", .rect = {840, 960, 4812, 2892}, .back = shell::kWindowBackground},
        {.kind = Kind::PictureBox, .name = "figb", .parent = "Picture2", .rect = {120, 120, 2172, 2172}, .back = 0x00C0C0C0},
        {.kind = Kind::Button, .name = "dibujar1", .parent = "Picture2", .rect = {2400, 120, 2172, 612},
         .caption = "Toque este botón para empezar el ejercicio.", .font = arial},
        {.kind = Kind::Label, .name = "Label4", .parent = "Picture2", .rect = {2400, 800, 2292, 1572},
         .caption = "Este ejercicio permite visualizar de cómo la línea blanca es percibida como continuación o de la "
                    "línea roja,  de la verde o de la azul, según el espesor de la lámina y de la inclinación de las "
                    "líneas.",
         .font = arial},
        {.kind = Kind::Label, .name = "Label5", .parent = "Picture2", .rect = {360, 2400, 1212, 252}, .caption = "Ajustar espesor", .font = arial},
        {.kind = Kind::HScrollBar, .name = "espesor1", .parent = "Picture2", .rect = {1680, 2400, 492, 252},
         .min = 10, .max = 40, .value = 20, .smallChange = 1, .largeChange = 1},
        {.kind = Kind::Label, .name = "Label6", .parent = "Picture2", .rect = {2520, 2400, 1452, 252}, .caption = "Ajustar inclinación", .font = arial},
        {.kind = Kind::HScrollBar, .name = "inclinacion1", .parent = "Picture2", .rect = {4080, 2400, 492, 252},
         .min = 30, .max = 150, .value = 30, .smallChange = 5, .largeChange = 1},
        {.kind = Kind::PictureBox, .name = "base2", .parent = "Picture1", .rect = {5640, 1320, 3000, 3000}, .back = shell::kWindowBackground},
        {.kind = Kind::Label, .name = "Label7", .parent = "Picture1", .rect = {1680, 4140, 1452, 252}, .caption = "Segundo ejercicio",
         .font = arial, .fore = shell::kRed},
        {.kind = Kind::Label, .name = "Label2", .parent = "Picture1", .rect = {1680, 4440, 4572, 252},
         .caption = "Poner una lamina. Variar el espesor por medio del cursor.", .font = arial},
        {.kind = Kind::HScrollBar, .name = "espesor2", .rect = {6720, 4440, 492, 252},
         .min = 10, .max = 30, .value = 20, .smallChange = 5, .largeChange = 1},
        {.kind = Kind::Label, .name = "Label1", .parent = "Picture1", .rect = {1680, 4800, 4692, 252},
         .caption = "Poner una línea. Variar la inclinación por medio del cursor.", .font = arial},
        {.kind = Kind::HScrollBar, .name = "inclinacion2", .rect = {6720, 4800, 492, 252},
         .min = 0, .max = 60, .value = 30, .smallChange = 5, .largeChange = 1},
        {.kind = Kind::Label, .name = "Label3", .parent = "Picture1", .rect = {1680, 5160, 4692, 492},
         .caption = "Mover verticalmente la línea de la izquierda hasta percibirla como continuación de la línea de la derecha.",
         .font = arial},
        {.kind = Kind::HScrollBar, .name = "alinear2", .rect = {6720, 5160, 492, 252},
         .min = -50, .max = 50, .value = 50, .smallChange = 5, .largeChange = 1},
        {.kind = Kind::Button, .name = "comprobar", .parent = "Picture1", .rect = {2280, 5640, 4332, 372},
         .caption = "Toque este botón para comprobar la alineación. "},
    };
}

// ---- Handlers ----

namespace {

constexpr Colour kRojo = shell::kRed;
constexpr Colour kVerde = shell::kGreen;
constexpr Colour kAzul = shell::kBlue;
constexpr Colour kBlanco = shell::kWhite;
constexpr Colour kNegro = shell::kBlack;

constexpr double kPi = 3.14159;  // the value of pi the screens use

void error_de_procedimiento(Screen& s, const char* texto) {
    s.program().MsgBox(QString::fromUtf8(texto), QStringLiteral("error de procedimiento"));
}

// Both squares: the origin in the centre, y upward, 100 units to each edge.
void escala_centrada(PictureBox& caja) {
    caja.Scale({-100, 100}, {100, -100});
}

// The three coloured lines, the white one and the black strip, from both scroll bars.
void dibujar_figura(Screen& s, Vars& v) {
    PictureBox& figb = s.pictureBox("figb");
    v.espesor = s.scrollBar("espesor1").Value();
    const double a = s.scrollBar("inclinacion1").Value() * kPi / 180;
    v.dx = std::cos(a) * v.largo;
    v.dy = float(std::sin(a) * v.largo);
    figb.Line({v.sep + v.dx, v.dy}, {double(v.sep), 0}, kRojo);
    figb.Line({v.dx, v.dy}, {0, 0}, kVerde);
    figb.Line({v.dx - v.sep, v.dy}, {double(-v.sep), 0}, kAzul);
    figb.Line({-v.dx, -v.dy}, {0, 0}, kBlanco);
    figb.LineBF({double(-v.medio_largo), 0}, {double(v.medio_largo), double(-v.espesor)}, kNegro);
}

void dibujar1_Click(Screen& s, Vars& v) {
    PictureBox& figb = s.pictureBox("figb");
    escala_centrada(figb);
    figb.Cls();
    figb.setDrawWidth(3);
    v.largo = 100;
    v.sep = 7;
    v.medio_largo = 90;
    dibujar_figura(s, v);
    v.iniciado = 1;
}

// What espesor1_Change and inclinacion1_Change both do.
void redibujar_figura(Screen& s, Vars& v) {
    if (v.iniciado == 0) {
        error_de_procedimiento(s, "debe tocar el botón de inicialización del ejercicio");
        return;
    }
    s.pictureBox("figb").Cls();
    dibujar_figura(s, v);
}

void espesor1_Change(Screen& s, Vars& v) {
    redibujar_figura(s, v);
}

void inclinacion1_Change(Screen& s, Vars& v) {
    redibujar_figura(s, v);
}

void dibujar_lamina(PictureBox& base2, const Vars& v) {
    base2.LineBF({double(-v.ancho), double(v.alto)}, {double(v.ancho), double(-v.alto)}, kVerde);
}

void linea_derecha(PictureBox& base2, const Vars& v) {
    base2.Line({0, 0}, {double(v.xd), v.yd}, kVerde);
}

// The left line from (0, altura) with the slope of the stored inclination.
void linea_izquierda(PictureBox& base2, Vars& v, std::int16_t altura) {
    v.xi0 = 0;
    v.yi0 = altura;
    v.xi1 = -70;
    v.yi1 = v.yi0 + std::tan(double(v.angulo_rad)) * v.xi1;
    base2.Line({double(v.xi0), double(v.yi0)}, {double(v.xi1), v.yi1}, kVerde);
}

void espesor2_Change(Screen& s, Vars& v) {
    PictureBox& base2 = s.pictureBox("base2");
    escala_centrada(base2);
    base2.Cls();
    v.ancho = s.scrollBar("espesor2").Value();
    v.alto = 90;
    dibujar_lamina(base2, v);
    v.lamina_puesta = 1;
}

void inclinacion2_Change(Screen& s, Vars& v) {
    if (v.lamina_puesta == 0) {
        error_de_procedimiento(s, "debe tener una lámina dibujada");
        return;
    }
    PictureBox& base2 = s.pictureBox("base2");
    escala_centrada(base2);
    base2.Cls();
    dibujar_lamina(base2, v);
    v.lamina_puesta = 1;
    base2.setDrawWidth(2);
    v.angulo_rad = float(s.scrollBar("inclinacion2").Value() * kPi / 180);
    v.xd = 90;
    v.yd = std::tan(double(v.angulo_rad)) * v.xd;
    linea_derecha(base2, v);
    linea_izquierda(base2, v, 50);
    v.linea_puesta = 1;
}

void alinear2_Change(Screen& s, Vars& v) {
    if (v.lamina_puesta == 0 || v.linea_puesta == 0) {
        error_de_procedimiento(s, "debe tener la lámina y la línea dibujadas");
        return;
    }
    PictureBox& base2 = s.pictureBox("base2");
    escala_centrada(base2);
    base2.Cls();
    dibujar_lamina(base2, v);
    linea_derecha(base2, v);
    linea_izquierda(base2, v, s.scrollBar("alinear2").Value());
}

void comprobar_Click(Screen& s, const Vars& v) {
    PictureBox& base2 = s.pictureBox("base2");
    escala_centrada(base2);
    base2.Cls();
    linea_derecha(base2, v);
    base2.Line({double(v.xi0), double(v.yi0)}, {double(v.xi1), v.yi1}, kVerde);
}

void Form_Load(Vars& v) {
    v.iniciado = 0;
    v.lamina_puesta = 0;
}

}  // namespace

void wire(Screen& s) {
    Vars& v = s.vars<Vars>();
    s.onLoad([&v] { Form_Load(v); });
    s.onClick("dibujar1", [&s, &v] { dibujar1_Click(s, v); });
    s.onChange("espesor1", [&s, &v] { espesor1_Change(s, v); });
    s.onChange("inclinacion1", [&s, &v] { inclinacion1_Change(s, v); });
    s.onChange("espesor2", [&s, &v] { espesor2_Change(s, v); });
    s.onChange("inclinacion2", [&s, &v] { inclinacion2_Change(s, v); });
    s.onChange("alinear2", [&s, &v] { alinear2_Change(s, v); });
    s.onClick("comprobar", [&s, &v] { comprobar_Click(s, v); });
}

}  // namespace demos::ilu027
