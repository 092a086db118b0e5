#pragma once
// Text of the page drawings: the faces the drawings name, the installed faces that measure them,
// and line wrapping with those measurements.
//
// All sizes are logical units of the drawing. A font height is the character (em) height, stored in
// the metafile as a negative height.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

namespace assets {

struct TextStyle {
    const char* face = "Arial";  // the face the metafile names
    int height = 118;            // em height in logical units
    int weight = 400;            // 400 regular, 700 bold
    bool italic = false;
    QColor color = Qt::black;
    double leading = 1.24;  // line spacing as a multiple of the height
};

// The installed face that renders a metafile face, as the player chooses it ("Times New Roman"
// becomes Liberation Serif, "Arial" Liberation Sans: both metric-compatible).
QString measuringFamily(const QString& face);

// A font whose metrics, in pixels, equal the style's metrics in logical units.
QFont measuringFont(const QString& face, int height, int weight, bool italic);
QFont measuringFont(const TextStyle& style);

// Advance width of a line of text in logical units.
double textWidth(const TextStyle& style, const QString& text);

// A piece of a line set in one font: roman, or italic.
struct TextRun {
    QString text;
    double x = 0;  // left end of its baseline
    bool italic = false;
};

struct TextLine {
    QString text;      // the whole line, without italic marks
    QPointF baseline;  // left end of the baseline
    std::vector<TextRun> runs;  // the line's runs, left to right, each measured in its own font
};

struct WrappedText {
    std::vector<TextLine> lines;
    double bottom = 0;  // y just below the last line's descent
    double widest = 0;  // width of the widest line
};

// Lays `text` out in lines no wider than `width`, the first line's top at `top`.
// Paragraphs are separated by "\n\n" and set half a line apart; a single '\n' forces a line break.
// Text between two italic marks (catalogue::kItalicMark) is set in italics (in roman within an
// italic style); the marks themselves are not shown. An italic run may break across lines.
// A word longer than the width stands on a line of its own (the layout check of the tests reports it).
WrappedText wrapText(const QString& text, const TextStyle& style, QPointF topLeft, double width);

}  // namespace assets
