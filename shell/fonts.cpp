#include "fonts.h"

#include "units.h"

#include <QPainter>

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
    f.setPointSizeF(font.points * zoom());
    f.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    f.setItalic(font.italic);
    f.setStyleHint(std::strcmp(font.face, "Times New Roman") == 0 ? QFont::Serif : QFont::SansSerif);
    return f;
}

}  // namespace shell

namespace shell {

void drawTextAsDesigned(QPainter& p, const QRect& rect, int flags, const QString& text, const QFont& font) {
    const double z = zoom();
    if (z == 1) {
        p.setFont(font);
        p.drawText(rect, flags, text);
        return;
    }
    QFont designed = font;
    designed.setPointSizeF(font.pointSizeF() / z);
    p.save();
    p.translate(rect.topLeft());
    p.scale(z, z);
    p.setFont(designed);
    p.drawText(QRectF(0, 0, rect.width() / z, rect.height() / z), flags, text);
    p.restore();
}

}  // namespace shell
