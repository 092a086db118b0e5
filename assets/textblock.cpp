#include "textblock.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "metafile/wmf_fonts.h"

namespace assets {

QString measuringFamily(const QString& face) { return wmf::substituteFace(face); }

QFont measuringFont(const QString& face, int height, int weight, bool italic)
{
    QFont font(measuringFamily(face));
    font.setPixelSize(std::max(1, std::abs(height)));
    font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

QFont measuringFont(const TextStyle& style)
{
    return measuringFont(QString::fromLatin1(style.face), style.height, style.weight, style.italic);
}

double textWidth(const TextStyle& style, const QString& text)
{
    return QFontMetricsF(measuringFont(style)).horizontalAdvance(text);
}

WrappedText wrapText(const QString& text, const TextStyle& style, QPointF topLeft, double width)
{
    const QFontMetricsF metrics(measuringFont(style));
    const double step = style.height * style.leading;
    WrappedText out;
    double baseline = topLeft.y() + metrics.ascent();
    bool firstParagraph = true;

    auto pushLine = [&](QString line) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out.lines.push_back({line, QPointF(topLeft.x(), baseline)});
        out.widest = std::max(out.widest, metrics.horizontalAdvance(line));
        out.bottom = baseline + metrics.descent();
        baseline += step;
    };

    for (const QString& paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        if (!firstParagraph)
            baseline += step * 0.5;
        firstParagraph = false;
        for (const QString& forced : paragraph.split(QLatin1Char('\n'))) {
            // Words are split on single spaces only, so that runs of spaces inside a line survive.
            const QStringList words = forced.split(QLatin1Char(' '));
            QString line;
            for (const QString& word : words) {
                const QString candidate = line.isNull() ? word : line + QLatin1Char(' ') + word;
                if (!line.isNull() && metrics.horizontalAdvance(candidate.trimmed()) > width) {
                    pushLine(line);
                    line = word;
                } else {
                    line = candidate;
                }
            }
            pushLine(line);
        }
    }
    return out;
}

}  // namespace assets
