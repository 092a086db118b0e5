#pragma once
// Plain values that metafiles carry: rectangles in logical units, pens, brushes and fonts.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include "wmf_format.h"

namespace wmf {

// A rectangle as metafile records store it: two corners, right and bottom not normalised.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Box&) const = default;
};

struct Pen {
    int style = PenSolid;  // PenStyle, with end cap and join bits
    int width = 0;         // logical units; 0 means one device pixel
    QColor color = Qt::black;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    int style = BrushSolid;  // BrushStyle
    QColor color = Qt::white;
    int hatch = HatchHorizontal;  // HatchStyle, for hatched brushes
    QImage pattern = QImage();               // for pattern brushes; a monochrome pattern takes text and background colours
    bool monochromePattern = false;
    bool operator==(const Brush&) const = default;
};

// A logical font as the metafile describes it.
struct Font {
    QString face = QString();
    int height = 0;      // logical units; negative = character height, positive = cell height, 0 = default
    int width = 0;       // average character width in logical units; 0 = natural
    int escapement = 0;  // tenths of a degree, counter-clockwise
    int orientation = 0;
    int weight = 400;  // 100..900; 700 is bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 0;  // 0 = Windows-1252
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
    int pitchAndFamily = 0;
    bool operator==(const Font&) const = default;
};

}  // namespace wmf
