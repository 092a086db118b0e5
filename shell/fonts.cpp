#include "fonts.h"

#include <cstring>

namespace shell {

QString installedFace(const char* face) {
    if (std::strcmp(face, "Times New Roman") == 0)
        return QStringLiteral("Liberation Serif");
    if (std::strcmp(face, "Arial") == 0 || std::strcmp(face, "MS Sans Serif") == 0)
        return QStringLiteral("Liberation Sans");
    if (std::strcmp(face, "Courier New") == 0)
        return QStringLiteral("Liberation Mono");
    return QString::fromUtf8(face);
}

QFont toQFont(const FontSpec& font) {
    QFont f(installedFace(font.face));
    f.setPointSizeF(font.points);
    f.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    f.setItalic(font.italic);
    f.setStyleHint(std::strcmp(font.face, "Times New Roman") == 0 ? QFont::Serif : QFont::SansSerif);
    return f;
}

}  // namespace shell
