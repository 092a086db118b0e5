#pragma once
// Authoring placeable Windows metafiles.
//
//   wmf::Writer w(QRect(0, 0, 14420, 10820));       // bounding box in metafile units, 1440 per inch
//   w.setWindowOrg({0, 0});
//   w.setWindowExt({5768, 4328});                    // logical window mapped onto the bounding box
//   int f = w.createFont({.face = "Arial", .height = -120, .weight = 700});
//   w.select(f);
//   w.textOut({250, 480}, "Índice");
//   QByteArray bytes = w.finish();
//
// Rectangles given as QRect are written as the corners (left, top) and (left + width, top + height).
// Objects (pens, brushes, fonts, palettes) take the lowest free slot of the metafile's object table,
// as players do; the create functions return that slot for select() and deleteObject().
// Text is stored 8-bit in the character set of the selected font: set 0 is Windows-1252.

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <span>
#include <vector>

#include "wmf_format.h"
#include "wmf_types.h"

namespace wmf {

// A device-independent bitmap (header, colour table, pixels) for a QImage.
// bitCount 24 or 32 converts any image; 1, 4 and 8 need an indexed image with at most 2^bitCount colours.
QByteArray encodeDib(const QImage& image, int bitCount = 24);

class Writer {
public:
    explicit Writer(QRect boundingBox, int unitsPerInch = 1440);

    // Coordinate mapping.
    void setMapMode(int mode);
    void setWindowOrg(QPoint origin);
    void setWindowExt(QSize extent);
    void setViewportOrg(QPoint origin);
    void setViewportExt(QSize extent);
    void offsetWindowOrg(QPoint delta);
    void offsetViewportOrg(QPoint delta);
    void scaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
    void scaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);

    // Objects. Each returns its slot in the object table.
    int createPen(int style, int width, const QColor& color);
    int createNullPen();
    int createBrush(const QColor& color);
    int createHatchBrush(int hatch, const QColor& color);
    int createPatternBrush(const QImage& pattern);  // stored as a 24-bit DIB pattern
    int createNullBrush();
    int createFont(const Font& font);
    int createPalette(std::span<const QColor> entries);
    void select(int index);
    void selectPalette(int index);
    void deleteObject(int index);

    // State.
    void setTextColor(const QColor& color);
    void setBkColor(const QColor& color);
    void setBkMode(int mode);           // BkMode
    void setTextAlign(int flags);       // TextAlign flags
    void setPolyFillMode(int mode);     // PolyFillMode
    void setROP2(int mode);             // Rop2
    void setTextCharExtra(int extra);
    void setStretchBltMode(int mode);
    void saveDC();
    void restoreDC(int which = -1);     // negative: relative to the current level
    void intersectClipRect(const QRect& rect);
    void excludeClipRect(const QRect& rect);

    // Shapes.
    void moveTo(QPoint p);
    void lineTo(QPoint p);
    void polyline(std::span<const QPoint> points);
    void polygon(std::span<const QPoint> points);
    void polyPolygon(std::span<const QPolygon> polygons);
    void rectangle(const QRect& rect);
    void roundRect(const QRect& rect, QSize corner);
    void ellipse(const QRect& rect);
    void arc(const QRect& rect, QPoint start, QPoint end);
    void pie(const QRect& rect, QPoint start, QPoint end);
    void chord(const QRect& rect, QPoint start, QPoint end);
    void setPixel(QPoint p, const QColor& color);

    // Text. The string is encoded in the selected font's character set; `raw` is written as given.
    void textOut(QPoint p, const QString& text);
    void textOutRaw(QPoint p, const QByteArray& raw);
    void extTextOut(QPoint p, int options, const QRect& clip, const QString& text, std::span<const int> dx = {});
    void extTextOutRaw(QPoint p, int options, const QRect& clip, const QByteArray& raw, std::span<const int> dx = {});

    // Bitmaps. `dest` is in logical units, `source` in pixels of the bitmap.
    void stretchDIBits(const QRect& dest, const QImage& image, quint32 rop = SrcCopy);
    void stretchDIBits(const QRect& dest, const QRect& source, QByteArrayView dib, quint32 rop = SrcCopy,
                       int colorUsage = DibRgbColors);
    void dibStretchBlt(const QRect& dest, const QRect& source, QByteArrayView dib, quint32 rop = SrcCopy);
    void dibBitBlt(const QRect& dest, QPoint source, QByteArrayView dib, quint32 rop = SrcCopy);
    void patBlt(const QRect& rect, quint32 rop = PatCopy);

    // Any record, for records this class has no function for. `params` is the record body.
    void record(quint16 function, QByteArrayView params);

    // The complete file: placeable header, standard header, records, end-of-file record.
    QByteArray finish() const;

    int objectCount() const { return objectHighWater_; }
    int selectedCharset() const { return charset_; }

private:
    class Params;
    void put(quint16 function, const Params& params);
    void pointsRecord(quint16 function, std::span<const QPoint> points);
    int addObject(quint16 function, const Params& params, int charset = -1);
    QByteArray encodeText(const QString& text) const;

    QRect box_;
    int unitsPerInch_;
    QByteArray records_;
    quint32 maxRecordWords_ = 3;
    std::vector<int> slotCharset_;  // per slot: -2 free, -1 not a font, else the font's character set
    int objectHighWater_ = 0;
    int charset_ = 0;
};

}  // namespace wmf
