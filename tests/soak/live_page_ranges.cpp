#include "live_page_ranges.h"

#include "demos/alignment/ilu027.h"
#include "demos/alignment/ilu039.h"
#include "demos/lines/ilu003.h"
#include "demos/lines/ilu006.h"
#include "demos/motion/ilu103.h"
#include "demos/motion/ilu104.h"
#include "demos/motion/ilu107.h"
#include "demos/motion/ilu108.h"
#include "demos/motion/ilu109.h"
#include "shell/program.h"
#include "shell/units.h"

#include <cmath>
#include <initializer_list>

namespace soak {

namespace {

using shell::Program;
using shell::Screen;

// Collects what is out of range, "name = value (wanted ...)", for one page.
class Faults {
public:
    template <class T>
    void oneOf(const char* name, T value, std::initializer_list<T> allowed) {
        for (T a : allowed)
            if (value == a)
                return;
        add(name, double(value), "one of its set values");
    }
    template <class T>
    void within(const char* name, T value, double lo, double hi) {
        if (!(double(value) >= lo && double(value) <= hi))
            add(name, double(value), QStringLiteral("%1 to %2").arg(lo).arg(hi));
    }
    // 0 until the page first sets it, then lo to hi.
    template <class T>
    void zeroOrWithin(const char* name, T value, double lo, double hi) {
        if (value != T(0))
            within(name, value, lo, hi);
    }
    void require(bool ok, const QString& what) {
        if (!ok)
            text_ += (text_.isEmpty() ? "" : "; ") + what;
    }
    QString text() const { return text_; }

private:
    void add(const char* name, double value, const QString& wanted) {
        require(false, QStringLiteral("%1 = %2 (wanted %3)").arg(QLatin1String(name)).arg(value, 0, 'g', 10).arg(wanted));
    }
    QString text_;
};

bool shown(const Screen& s, const char* control) {
    return !s.widget(QString::fromLatin1(control))->isHidden();
}

// Page 3: three phases of +1 or -1; figure b's phase is set on loading. Of each alternating pair
// exactly one figure shows.
QString page3(Program& p) {
    const auto& v = p.vars<demos::ilu003::Vars>("ilu003");
    Faults f;
    f.oneOf<std::int16_t>("fasea", v.fasea, {-1, 0, 1});
    f.oneOf<std::int16_t>("faseb", v.faseb, {-1, 0, 1});
    f.oneOf<std::int16_t>("fasec", v.fasec, {-1, 0, 1});
    if (const Screen* s = p.loaded("ilu003")) {
        f.require(v.faseb != 0, "faseb is 0 on an open page");
        f.require(shown(*s, "figa1") != shown(*s, "figa2"), "pair a shows both figures or neither");
        f.require(shown(*s, "figc1") != shown(*s, "figc2"), "pair c shows both figures or neither");
    }
    return f.text();
}

// Page 6: the half-length comes from `cursor1h` (20 to 30).
QString page6(Program& p) {
    Faults f;
    f.zeroOrWithin("mitad", p.vars<demos::ilu006::Vars>("ilu006").mitad, 20, 30);
    return f.text();
}

// Page 14 keeps no variables; its segment grows from both ends by the Value of `alargar` (0 to 200).
QString page14(Program& p) {
    Faults f;
    if (const Screen* s = p.loaded("ilu014")) {
        const auto& linea = s->line("linea");
        f.within("linea.X1", linea.x1(), 1870 - 200, 1870);
        f.within("linea.X2", linea.x2(), 2150, 2150 + 200);
        f.require(linea.x1() + linea.x2() == 1870 + 2150, "linea no longer grows evenly at both ends");
        f.require(linea.y1() == 4640 && linea.y2() == 4640, "linea left its height");
    }
    return f.text();
}

// Page 27: flags of 0 or 1, constants set by the handlers, and values taken from the scroll bars
// `espesor1` (10 to 40), `inclinacion1` (30 to 150 degrees), `espesor2` (10 to 30),
// `inclinacion2` (0 to 60 degrees) and `alinear2` (-50 to 50).
QString page27(Program& p) {
    const auto& v = p.vars<demos::ilu027::Vars>("ilu027");
    constexpr double kPi = 3.14159;
    Faults f;
    f.oneOf<std::int16_t>("iniciado", v.iniciado, {0, 1});
    f.oneOf<std::int16_t>("lamina_puesta", v.lamina_puesta, {0, 1});
    f.oneOf<std::int16_t>("linea_puesta", v.linea_puesta, {0, 1});
    f.oneOf<std::int16_t>("largo", v.largo, {0, 100});
    f.oneOf<std::int16_t>("sep", v.sep, {0, 7});
    f.oneOf<std::int16_t>("medio_largo", v.medio_largo, {0, 90});
    f.zeroOrWithin("espesor", v.espesor, 10, 40);
    f.within("dx", v.dx, 100 * std::cos(150 * kPi / 180) - 1e-9, 100 * std::cos(30 * kPi / 180) + 1e-9);
    f.zeroOrWithin("dy", v.dy, 49.9, 100);
    f.zeroOrWithin("ancho", v.ancho, 10, 30);
    f.oneOf<std::int16_t>("alto", v.alto, {0, 90});
    f.within("angulo_rad", v.angulo_rad, 0, 60 * kPi / 180 + 1e-6);
    f.oneOf<std::int16_t>("xd", v.xd, {0, 90});
    f.within("yd", v.yd, 0, 90 * std::tan(60 * kPi / 180) + 1e-3);
    f.oneOf<std::int16_t>("xi0", v.xi0, {0});
    f.within("yi0", v.yi0, -50, 50);
    f.oneOf<std::int16_t>("xi1", v.xi1, {0, -70});
    if (v.xi1 == -70)
        f.require(std::abs(v.yi1 - (v.yi0 - 70 * std::tan(double(v.angulo_rad)))) < 1e-9,
                  "yi1 does not lie on the left line");
    if (v.linea_puesta == 0)
        f.require(v.xd == 0 && v.xi1 == 0, "lines stored before the second exercise drew any");
    return f.text();
}

// Page 33 keeps no variables; its two scroll bars are checked with every open screen's.

// Page 39: the phase is +1 or -1 once "iniciar" set it; exactly one of the two drawings shows.
QString page39(Program& p) {
    Faults f;
    f.oneOf<std::int16_t>("alterna", p.vars<demos::ilu039::Vars>("ilu039").alterna, {-1, 0, 1});
    if (const Screen* s = p.loaded("ilu039"))
        f.require(shown(*s, "dib1") != shown(*s, "dib2"), "dib1 and dib2 both show, or neither");
    return f.text();
}

// Page 56 keeps no variables. The sixteen squares share one colour of the three buttons (green
// at first); the eight bands share one grey: the design's light grey, or v, v, v with v the Value
// of `grisear` (0 to 200).
QString page56(Program& p) {
    Faults f;
    if (const Screen* s = p.loaded("ilu056")) {
        const shell::Colour square = s->shape("color", 1).backColor();
        f.require(square == shell::kRed || square == shell::kGreen || square == shell::kBlue,
                  QStringLiteral("the squares are 0x%1").arg(square, 0, 16));
        for (int i = 2; i <= 16; ++i)
            f.require(s->shape("color", i).backColor() == square, QStringLiteral("color(%1) differs from color(1)").arg(i));
        const shell::Colour grey = s->shape("gris", 1).backColor();
        const int v = int(grey & 0xFF);
        f.require(grey == shell::rgb(0xE0, 0xE0, 0xE0) || (grey == shell::rgb(v, v, v) && v <= 200),
                  QStringLiteral("the bands are 0x%1").arg(grey, 0, 16));
        for (int i = 2; i <= 8; ++i)
            f.require(s->shape("gris", i).backColor() == grey, QStringLiteral("gris(%1) differs from gris(1)").arg(i));
    }
    return f.text();
}

// Positions read back from a picture box are whole pixels: within one pixel of the twips set.
bool near(double twips, double wanted) {
    return std::abs(twips - wanted) <= shell::twipsPerPixel() + 0.5;
}

// Page 57 keeps no variables. The pencil `d6` stands 10 x v + 900 twips into `d4`, v from -50 to 50.
QString page57(Program& p) {
    Faults f;
    if (const Screen* s = p.loaded("ilu057")) {
        const double left = s->pictureBox("d6").Left();
        f.within("d6.Left", left, 400 - shell::twipsPerPixel(), 1400 + shell::twipsPerPixel());
        f.require(near(left, 10 * s->scrollBar("mover").Value() + 900), "d6 is not where `mover` puts it");
    }
    return f.text();
}

// Page 66 keeps no variables. The four arms stand d = 50 x v twips out (v from 0 to 10), all four
// the same distance.
QString page66(Program& p) {
    Faults f;
    if (const Screen* s = p.loaded("ilu066")) {
        const double d = 50.0 * s->scrollBar("separador").Value();
        f.require(near(s->pictureBox("norte").Top(), 948 - d) && near(s->pictureBox("sur").Top(), 2172 + d) &&
                      near(s->pictureBox("este").Left(), 2194 + d) && near(s->pictureBox("oeste").Left(), 960 - d),
                  "the arms do not stand where `separador` puts them");
    }
    return f.text();
}

// Page 88 keeps no variables. The square is black only while a trial holds the thread: between
// actions it is white; the frame is white (at rest) or black (after a trial).
QString page88(Program& p) {
    Faults f;
    if (const Screen* s = p.loaded("ilu088")) {
        f.require(s->pictureBox("cuadro").backColor() == shell::kWhite, "the square is not white between trials");
        const shell::Colour frame = s->shape("marco").borderColor();
        f.require(frame == shell::kWhite || frame == shell::kBlack, QStringLiteral("the frame is 0x%1").arg(frame, 0, 16));
    }
    return f.text();
}

// Page 103: the ring figure jumps 100 twips either side of 3000.
QString page103(Program& p) {
    const auto& v = p.vars<demos::ilu103::Vars>("ilu103");
    Faults f;
    f.oneOf<std::int16_t>("sentido", v.sentido, {-1, 0, 1});
    f.oneOf<std::int16_t>("amplitud", v.amplitud, {0, 100});
    f.zeroOrWithin("posicion", v.posicion, 2900 - 2 * shell::twipsPerPixel(), 3100 + 2 * shell::twipsPerPixel());
    return f.text();
}

// Page 104: two phases of +1 or -1.
QString page104(Program& p) {
    const auto& v = p.vars<demos::ilu104::Vars>("ilu104");
    Faults f;
    f.oneOf<std::int16_t>("fase1", v.fase1, {-1, 0, 1});
    f.oneOf<std::int16_t>("fase2", v.fase2, {-1, 0, 1});
    return f.text();
}

// A spiral's turn: 0 at first, then lowered by whole steps of `avance`.
void turn(Faults& f, const char* name, double fase, double avance) {
    f.within(name, fase, -1e300, 0);
    if (avance != 0)
        f.require(std::abs(fase / avance - std::round(fase / avance)) < 1e-6,
                  QStringLiteral("%1 is not a whole number of steps").arg(QLatin1String(name)));
}

// Page 107: two spirals of 1001 dots, turning 30 degrees a tick.
QString page107(Program& p) {
    const auto& v = p.vars<demos::ilu107::Vars>("ilu107");
    constexpr double kPi = 3.14159;
    Faults f;
    f.oneOf("incremento1", v.incremento1, {0.0, kPi / 96});
    f.oneOf("incremento2", v.incremento2, {0.0, kPi / 96});
    f.oneOf("avance1", v.avance1, {0.0, kPi / 6});
    f.oneOf("avance2", v.avance2, {0.0, kPi / 6});
    turn(f, "fase1", v.fase1, v.avance1);
    turn(f, "fase2", v.fase2, v.avance2);
    f.within("punto1", v.punto1, 0, 1001);
    f.within("punto2", v.punto2, 0, 1001);
    return f.text();
}

// Page 108: one spiral of 3001 dots in three bands, turning 30 degrees a tick.
QString page108(Program& p) {
    const auto& v = p.vars<demos::ilu108::Vars>("ilu108");
    constexpr double kPi = 3.14159;
    Faults f;
    f.oneOf("incremento", v.incremento, {0.0, kPi / 128});
    f.oneOf("avance", v.avance, {0.0, kPi / 6});
    turn(f, "fase", v.fase, v.avance);
    f.within("punto", v.punto, 0, 3001);
    return f.text();
}

// Page 109: the first band's top edge between 100 and 118 (110 at rest), handed on as `cima`.
QString page109(Program& p) {
    const auto& v = p.vars<demos::ilu109::Vars>("ilu109");
    Faults f;
    f.zeroOrWithin("nivel", v.nivel, 100, 118);
    f.zeroOrWithin("cima", v.cima, 100, 118);
    return f.text();
}

}  // namespace

std::span<const LivePageRanges> livePageRanges() {
    static const LivePageRanges rows[] = {
        {3, page3},
        {6, page6},
        {14, page14},
        {27, page27},
        {33, nullptr},
        {39, page39},
        {56, page56},
        {57, page57},
        {66, page66},
        {88, page88},
        {103, page103},
        {104, page104},
        {107, page107},
        {108, page108},
        {109, page109},
    };
    return rows;
}

}  // namespace soak
