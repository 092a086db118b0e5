#pragma once
// A drawing under construction: a placeable metafile with a logical window, and the pens, brushes
// and fonts its figures need, created once per drawing and selected only when they change.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <map>
#include <span>
#include <tuple>

#include "metafile/wmf_writer.h"
#include "textblock.h"

namespace assets {

class Canvas {
public:
    // Starts a drawing whose bounding box (metafile units, 1440 per inch) shows the logical `window`.
    Canvas(QRect boundingBox, QRect window);

    wmf::Writer& writer() { return writer_; }
    QRect window() const { return window_; }
    // Maps a new logical window onto the bounding box for everything drawn from here on.
    void setWindow(QRect window);

    // Outline and fill of the shapes that follow. A width of 0 is the thinnest line the device draws.
    void pen(const QColor& color, int width = 0, int style = wmf::PenSolid);
    void noPen();
    void brush(const QColor& color);
    void hatch(int hatchStyle, const QColor& color);
    void noBrush();
    // Shorthands: a filled shape without outline, an outline without fill.
    void fillOnly(const QColor& color) { noPen(); brush(color); }
    void strokeOnly(const QColor& color, int width = 0) { pen(color, width); noBrush(); }

    void line(QPointF a, QPointF b);
    void polyline(const QPolygonF& points);
    void polygon(const QPolygonF& points);
    // One shape made of several closed outlines, filled by the even-odd rule: an outline inside
    // another is a hole. For thick lines drawn as one path, with no seam where pieces meet.
    void evenOddShape(const QList<QPolygonF>& outlines);
    void rect(const QRectF& r);
    void ellipse(const QRectF& r);
    void circle(QPointF centre, double radius);
    void pie(const QRectF& r, QPointF start, QPointF end);
    // A thick straight bar from a to b as a filled polygon (independent of pen width rendering).
    void bar(QPointF a, QPointF b, double thickness, const QColor& color);
    // A picture stretched over `dest`.
    void image(const QRectF& dest, const QImage& picture);

    // Text with its baseline starting at `baseline` (left aligned), centred on `baseline`, or ending there.
    void text(QPointF baseline, const QString& text, const TextStyle& style);
    void textCentred(QPointF baseline, const QString& text, const TextStyle& style);
    void textRight(QPointF baseline, const QString& text, const TextStyle& style);
    // Wraps and draws a text block, one text record for each run of one font; returns the layout
    // (its bottom tells where the next thing goes).
    WrappedText textBlock(const QString& text, const TextStyle& style, QPointF topLeft, double width);

    QByteArray finish() const { return writer_.finish(); }

private:
    using FontKey = std::tuple<QString, int, int, bool>;
    using PenKey = std::tuple<QRgb, int, int>;
    using BrushKey = std::tuple<int, QRgb, int>;

    void selectFont(const TextStyle& style);
    void selectTextColor(const QColor& color);
    void selectBrushKey(const BrushKey& key);

    wmf::Writer writer_;
    QRect window_;
    std::map<FontKey, int> fonts_;
    std::map<PenKey, int> pens_;
    std::map<BrushKey, int> brushes_;
    int currentFont_ = -1;
    int currentPen_ = -1;
    int currentBrush_ = -1;
    QRgb textColor_ = 0;
    bool textColorSet_ = false;
};

QPoint toPoint(QPointF p);
QRect toRect(const QRectF& r);

}  // namespace assets
