#include "textblock.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "catalogue/plan.h"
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

namespace {

// A text with its italic marks taken out, and for each character whether it is set in italics.
struct MarkedText {
    QString plain;
    std::vector<bool> italic;
};

MarkedText unmark(const QString& text, bool italicStyle)
{
    MarkedText out;
    out.plain.reserve(text.size());
    out.italic.reserve(size_t(text.size()));
    bool marked = false;
    for (QChar c : text) {
        if (c == QChar(catalogue::kItalicMark)) {
            marked = !marked;
            continue;
        }
        out.plain += c;
        out.italic.push_back(italicStyle != marked);
    }
    return out;
}

}  // namespace

WrappedText wrapText(const QString& text, const TextStyle& style, QPointF topLeft, double width)
{
    TextStyle otherStyle = style;
    otherStyle.italic = !style.italic;
    const QFontMetricsF metrics(measuringFont(style));
    const QFontMetricsF otherMetrics(measuringFont(otherStyle));
    const MarkedText marked = unmark(text, style.italic);
    const QString& plain = marked.plain;
    auto metricsOf = [&](bool italic) -> const QFontMetricsF& { return italic == style.italic ? metrics : otherMetrics; };

    // Calls `run(from, to, italic)` for each stretch of [from, to) set in one font, left to right.
    auto forEachRun = [&](qsizetype from, qsizetype to, auto&& run) {
        while (from < to) {
            qsizetype end = from + 1;
            while (end < to && marked.italic[size_t(end)] == marked.italic[size_t(from)])
                ++end;
            run(from, end, bool(marked.italic[size_t(from)]));
            from = end;
        }
    };
    auto measure = [&](qsizetype from, qsizetype to) {
        double w = 0;
        forEachRun(from, to, [&](qsizetype a, qsizetype b, bool italic) {
            w += metricsOf(italic).horizontalAdvance(plain.mid(a, b - a));
        });
        return w;
    };

    const double step = style.height * style.leading;
    WrappedText out;
    double baseline = topLeft.y() + metrics.ascent();

    auto pushLine = [&](qsizetype from, qsizetype to) {
        while (to > from && plain[to - 1] == QLatin1Char(' '))
            --to;
        TextLine line{plain.mid(from, to - from), QPointF(topLeft.x(), baseline), {}};
        double advance = 0;
        forEachRun(from, to, [&](qsizetype a, qsizetype b, bool italic) {
            line.runs.push_back({plain.mid(a, b - a), topLeft.x() + advance, italic});
            advance += metricsOf(italic).horizontalAdvance(line.runs.back().text);
        });
        out.widest = std::max(out.widest, advance);
        out.lines.push_back(std::move(line));
        out.bottom = baseline + metrics.descent();
        baseline += step;
    };

    // Lays out the forced line [from, to): words are split on single spaces only, so that runs of
    // spaces inside a line survive; a line is measured without the spaces at its ends.
    auto layOutForcedLine = [&](qsizetype from, qsizetype to) {
        qsizetype lineStart = -1;
        qsizetype lineEnd = from;
        qsizetype wordStart = from;
        while (wordStart <= to) {
            qsizetype wordEnd = plain.indexOf(QLatin1Char(' '), wordStart);
            if (wordEnd < 0 || wordEnd > to)
                wordEnd = to;
            if (lineStart < 0) {
                lineStart = wordStart;
            } else {
                qsizetype a = lineStart, b = wordEnd;
                while (a < b && plain[a].isSpace())
                    ++a;
                while (b > a && plain[b - 1].isSpace())
                    --b;
                if (measure(a, b) > width) {
                    pushLine(lineStart, lineEnd);
                    lineStart = wordStart;
                }
            }
            lineEnd = wordEnd;
            wordStart = wordEnd + 1;
        }
        pushLine(lineStart, lineEnd);
    };

    bool firstParagraph = true;
    for (qsizetype start = 0; start < plain.size();) {
        qsizetype end = plain.indexOf(QStringLiteral("\n\n"), start);
        if (end < 0)
            end = plain.size();
        if (end > start) {
            if (!firstParagraph)
                baseline += step * 0.5;
            firstParagraph = false;
            for (qsizetype lineStart = start; lineStart <= end;) {
                qsizetype lineEnd = plain.indexOf(QLatin1Char('\n'), lineStart);
                if (lineEnd < 0 || lineEnd > end)
                    lineEnd = end;
                layOutForcedLine(lineStart, lineEnd);
                lineStart = lineEnd + 1;
            }
        }
        start = end + 2;
    }
    return out;
}

}  // namespace assets
