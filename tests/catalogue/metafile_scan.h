#pragma once
// A record-level reading of a placeable metafile for the checks of the page drawings: the header,
// the logical windows set, every text drawn (with the font selected at that moment), the
// rectangles drawn with neither pen nor brush, and the bitmaps. Independent of the program's player.

#include <QByteArrayView>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace scan {

struct FontUse {
    QString face;
    int height = 0;
    int weight = 400;
    bool italic = false;
    int charset = 0;
};

struct TextRun {
    QString text;
    QPoint origin;
    int align = 0;  // SetTextAlign flags in force
    FontUse font;
};

struct Bitmap {
    QRect dest;  // logical units
    int width = 0;
    int height = 0;
    int bitCount = 0;
};

struct Scan {
    int left = 0, top = 0, right = 0, bottom = 0;  // the placeable header's bounding box
    int unitsPerInch = 0;
    std::vector<std::pair<QPoint, QSize>> windows;  // each window origin and extent, in order
    std::vector<TextRun> texts;
    std::vector<QRect> invisibleRects;  // Rectangle records drawn with a null pen and a null brush
    std::vector<Bitmap> bitmaps;
};

// Reads the records; an error names what is wrong with the bytes.
struct Result {
    std::optional<Scan> scan;
    QString error;
};
Result read(QByteArrayView bytes);

// The same metafile without its text records, so that a test can look at the figures alone.
// Empty when the bytes are not a metafile whose records can be walked.
QByteArray withoutText(QByteArrayView bytes);

}  // namespace scan
