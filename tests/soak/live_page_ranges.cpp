#include "live_page_ranges.h"

#include "demos/alignment/ilu027.h"
#include "demos/alignment/ilu039.h"
#include "demos/lines/ilu003.h"
#include "demos/lines/ilu006.h"
#include "shell/program.h"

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

}  // namespace

std::span<const LivePageRanges> livePageRanges() {
    static const LivePageRanges rows[] = {
        {3, page3},
        {6, page6},
        {14, page14},
        {27, page27},
        {33, nullptr},
        {39, page39},
    };
    return rows;
}

}  // namespace soak
