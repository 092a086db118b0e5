#include "wmf_fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace wmf {
namespace {

constexpr double MaxEm = 4000;  // target units; larger text is drawn no larger

struct Substitute {
    const char* windows;
    const char* installed;
};
constexpr Substitute substitutes[] = {
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"tms rmn", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"helv", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"system", "Liberation Sans"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"arial narrow", "Liberation Sans Narrow"},
};

}  // namespace

QString substituteFace(const QString& face) {
    const QString key = face.trimmed().toLower();
    for (const Substitute& s : substitutes)
        if (key == QLatin1String(s.windows)) return QString::fromLatin1(s.installed);
    return face.trimmed().isEmpty() ? QStringLiteral("Liberation Sans") : face.trimmed();
}

QFont makeFont(const Font& font, double sx, double sy, double defaultEm, QPaintDevice* device) {
    QFont f;
    const QString family = substituteFace(font.face);
    f.setFamilies({family, QStringLiteral("Liberation Sans")});
    f.setWeight(QFont::Weight(std::clamp(font.weight == 0 ? 400 : font.weight, 1, 1000)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);

    const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    auto setEm = [&](double em) { f.setPointSizeF(std::clamp(em, 0.1, MaxEm) * 72.0 / dpi); };

    double em = defaultEm;
    if (font.height < 0) {
        em = -double(font.height) * std::abs(sy);
    } else if (font.height > 0) {
        // Cell height: ascent plus descent, which is larger than the em by the font's internal leading.
        setEm(100);
        const QFontMetricsF m(f, device);
        const double cell = m.ascent() + m.descent();
        em = double(font.height) * std::abs(sy) * (cell > 0 ? 100.0 / cell : 1.0);
    }
    setEm(em);

    if (font.width != 0) {
        const QFontMetricsF m(f, device);
        const double natural = m.averageCharWidth();
        const double wanted = std::abs(double(font.width) * sx);
        if (natural > 0) f.setStretch(std::clamp(int(std::lround(100.0 * wanted / natural)), 1, 4000));
    }
    return f;
}

}  // namespace wmf
