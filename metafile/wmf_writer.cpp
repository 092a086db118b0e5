#include "wmf_writer.h"

#include <QtEndian>
#include <algorithm>

#include "wmf_dib.h"
#include "wmf_text.h"

namespace wmf {

constexpr int FreeSlot = -2;
constexpr int NotAFont = -1;

// The body of one record, built field by field in little-endian order.
class Writer::Params {
public:
    Params& u16(int v) {
        char b[2];
        qToLittleEndian<quint16>(quint16(v), b);
        bytes_.append(b, 2);
        return *this;
    }
    Params& i16(int v) { return u16(int(qint16(std::clamp(v, -32768, 32767)))); }
    Params& u32(quint32 v) {
        char b[4];
        qToLittleEndian<quint32>(v, b);
        bytes_.append(b, 4);
        return *this;
    }
    Params& u8(int v) {
        bytes_.append(char(v));
        return *this;
    }
    Params& color(const QColor& c) {
        const QRgb rgb = c.rgb();
        return u8(qRed(rgb)).u8(qGreen(rgb)).u8(qBlue(rgb)).u8(0);
    }
    Params& point(QPoint p) { return i16(p.x()).i16(p.y()); }       // x first: arrays of points
    Params& pointYX(QPoint p) { return i16(p.y()).i16(p.x()); }     // y first: single coordinates
    Params& sizeYX(QSize s) { return i16(s.height()).i16(s.width()); }
    Params& rectBRTL(const QRect& r) {  // bottom, right, top, left: shape records
        return i16(r.top() + r.height()).i16(r.left() + r.width()).i16(r.top()).i16(r.left());
    }
    Params& rectLTRB(const QRect& r) {  // left, top, right, bottom: rectangle objects
        return i16(r.left()).i16(r.top()).i16(r.left() + r.width()).i16(r.top() + r.height());
    }
    Params& bytes(QByteArrayView b) {
        bytes_.append(b.data(), b.size());
        return *this;
    }
    Params& padded(QByteArrayView b) {  // 8-bit text, padded to a whole word
        bytes(b);
        if (b.size() % 2) u8(0);
        return *this;
    }
    const QByteArray& data() const { return bytes_; }

private:
    QByteArray bytes_;
};

Writer::Writer(QRect boundingBox, int unitsPerInch) : box_(boundingBox), unitsPerInch_(unitsPerInch) {}

void Writer::put(quint16 function, const Params& params) {
    QByteArrayView body = params.data();
    if (body.size() % 2) {  // records are whole words
        QByteArray even(body.data(), body.size());
        even.append('\0');
        put(function, Params().bytes(even));
        return;
    }
    const quint32 words = quint32(RecordHeaderBytes + body.size()) / 2;
    char head[RecordHeaderBytes];
    qToLittleEndian<quint32>(words, head);
    qToLittleEndian<quint16>(function, head + 4);
    records_.append(head, RecordHeaderBytes);
    records_.append(body.data(), body.size());
    maxRecordWords_ = std::max(maxRecordWords_, words);
}

void Writer::record(quint16 function, QByteArrayView params) { put(function, Params().bytes(params)); }

int Writer::addObject(quint16 function, const Params& params, int charset) {
    auto free = std::find(slotCharset_.begin(), slotCharset_.end(), FreeSlot);
    int index = int(free - slotCharset_.begin());
    if (free == slotCharset_.end()) slotCharset_.push_back(NotAFont);
    slotCharset_[size_t(index)] = charset;
    objectHighWater_ = std::max(objectHighWater_, int(slotCharset_.size()));
    put(function, params);
    return index;
}

void Writer::setMapMode(int mode) { put(fn::SetMapMode, Params().u16(mode)); }
void Writer::setWindowOrg(QPoint origin) { put(fn::SetWindowOrg, Params().pointYX(origin)); }
void Writer::setWindowExt(QSize extent) { put(fn::SetWindowExt, Params().sizeYX(extent)); }
void Writer::setViewportOrg(QPoint origin) { put(fn::SetViewportOrg, Params().pointYX(origin)); }
void Writer::setViewportExt(QSize extent) { put(fn::SetViewportExt, Params().sizeYX(extent)); }
void Writer::offsetWindowOrg(QPoint delta) { put(fn::OffsetWindowOrg, Params().pointYX(delta)); }
void Writer::offsetViewportOrg(QPoint delta) { put(fn::OffsetViewportOrg, Params().pointYX(delta)); }
void Writer::scaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
    put(fn::ScaleWindowExt, Params().i16(yDenom).i16(yNum).i16(xDenom).i16(xNum));
}
void Writer::scaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
    put(fn::ScaleViewportExt, Params().i16(yDenom).i16(yNum).i16(xDenom).i16(xNum));
}

int Writer::createPen(int style, int width, const QColor& color) {
    return addObject(fn::CreatePenIndirect, Params().u16(style).i16(width).i16(0).color(color));
}
int Writer::createNullPen() { return createPen(PenNull, 0, Qt::black); }
int Writer::createBrush(const QColor& color) {
    return addObject(fn::CreateBrushIndirect, Params().u16(BrushSolid).color(color).u16(0));
}
int Writer::createHatchBrush(int hatch, const QColor& color) {
    return addObject(fn::CreateBrushIndirect, Params().u16(BrushHatched).color(color).u16(hatch));
}
int Writer::createNullBrush() {
    return addObject(fn::CreateBrushIndirect, Params().u16(BrushNull).color(Qt::black).u16(0));
}
int Writer::createPatternBrush(const QImage& pattern) {
    return addObject(fn::DibCreatePatternBrush,
                     Params().u16(BrushDibPattern).u16(DibRgbColors).bytes(encodeDib(pattern, 24)));
}
int Writer::createFont(const Font& font) {
    QByteArray face = wmf::encodeText(font.face, 0).left(31);
    face.append(QByteArray(32 - face.size(), '\0'));
    Params p;
    p.i16(font.height).i16(font.width).i16(font.escapement).i16(font.orientation).i16(font.weight);
    p.u8(font.italic).u8(font.underline).u8(font.strikeOut).u8(font.charset);
    p.u8(font.outPrecision).u8(font.clipPrecision).u8(font.quality).u8(font.pitchAndFamily);
    p.bytes(face);
    return addObject(fn::CreateFontIndirect, p, font.charset);
}
int Writer::createPalette(std::span<const QColor> entries) {
    Params p;
    p.u16(0x0300).u16(int(entries.size()));
    for (const QColor& c : entries) p.color(c);
    return addObject(fn::CreatePalette, p);
}

void Writer::select(int index) {
    if (index >= 0 && size_t(index) < slotCharset_.size() && slotCharset_[size_t(index)] >= 0)
        charset_ = slotCharset_[size_t(index)];
    put(fn::SelectObject, Params().u16(index));
}
void Writer::selectPalette(int index) { put(fn::SelectPalette, Params().u16(index)); }
void Writer::deleteObject(int index) {
    if (index >= 0 && size_t(index) < slotCharset_.size()) slotCharset_[size_t(index)] = FreeSlot;
    put(fn::DeleteObject, Params().u16(index));
}

void Writer::setTextColor(const QColor& color) { put(fn::SetTextColor, Params().color(color)); }
void Writer::setBkColor(const QColor& color) { put(fn::SetBkColor, Params().color(color)); }
void Writer::setBkMode(int mode) { put(fn::SetBkMode, Params().u16(mode)); }
void Writer::setTextAlign(int flags) { put(fn::SetTextAlign, Params().u16(flags)); }
void Writer::setPolyFillMode(int mode) { put(fn::SetPolyFillMode, Params().u16(mode)); }
void Writer::setROP2(int mode) { put(fn::SetROP2, Params().u16(mode)); }
void Writer::setTextCharExtra(int extra) { put(fn::SetTextCharExtra, Params().i16(extra)); }
void Writer::setStretchBltMode(int mode) { put(fn::SetStretchBltMode, Params().u16(mode)); }
void Writer::saveDC() { put(fn::SaveDC, Params()); }
void Writer::restoreDC(int which) { put(fn::RestoreDC, Params().i16(which)); }
void Writer::intersectClipRect(const QRect& rect) { put(fn::IntersectClipRect, Params().rectBRTL(rect)); }
void Writer::excludeClipRect(const QRect& rect) { put(fn::ExcludeClipRect, Params().rectBRTL(rect)); }

void Writer::moveTo(QPoint p) { put(fn::MoveTo, Params().pointYX(p)); }
void Writer::lineTo(QPoint p) { put(fn::LineTo, Params().pointYX(p)); }
void Writer::pointsRecord(quint16 function, std::span<const QPoint> points) {
    Params p;
    p.i16(int(points.size()));
    for (QPoint q : points) p.point(q);
    put(function, p);
}
void Writer::polyline(std::span<const QPoint> points) { pointsRecord(fn::Polyline, points); }
void Writer::polygon(std::span<const QPoint> points) { pointsRecord(fn::Polygon, points); }
void Writer::polyPolygon(std::span<const QPolygon> polygons) {
    Params p;
    p.u16(int(polygons.size()));
    for (const QPolygon& poly : polygons) p.u16(int(poly.size()));
    for (const QPolygon& poly : polygons)
        for (QPoint q : poly) p.point(q);
    put(fn::PolyPolygon, p);
}
void Writer::rectangle(const QRect& rect) { put(fn::Rectangle, Params().rectBRTL(rect)); }
void Writer::roundRect(const QRect& rect, QSize corner) {
    put(fn::RoundRect, Params().sizeYX(corner).rectBRTL(rect));
}
void Writer::ellipse(const QRect& rect) { put(fn::Ellipse, Params().rectBRTL(rect)); }
void Writer::arc(const QRect& rect, QPoint start, QPoint end) {
    put(fn::Arc, Params().pointYX(end).pointYX(start).rectBRTL(rect));
}
void Writer::pie(const QRect& rect, QPoint start, QPoint end) {
    put(fn::Pie, Params().pointYX(end).pointYX(start).rectBRTL(rect));
}
void Writer::chord(const QRect& rect, QPoint start, QPoint end) {
    put(fn::Chord, Params().pointYX(end).pointYX(start).rectBRTL(rect));
}
void Writer::setPixel(QPoint p, const QColor& color) { put(fn::SetPixel, Params().color(color).pointYX(p)); }

QByteArray Writer::encodeText(const QString& text) const { return wmf::encodeText(text, charset_); }

void Writer::textOut(QPoint p, const QString& text) { textOutRaw(p, encodeText(text)); }
void Writer::textOutRaw(QPoint p, const QByteArray& raw) {
    put(fn::TextOut, Params().u16(int(raw.size())).padded(raw).pointYX(p));
}
void Writer::extTextOut(QPoint p, int options, const QRect& clip, const QString& text, std::span<const int> dx) {
    extTextOutRaw(p, options, clip, encodeText(text), dx);
}
void Writer::extTextOutRaw(QPoint p, int options, const QRect& clip, const QByteArray& raw, std::span<const int> dx) {
    Params params;
    params.pointYX(p).u16(int(raw.size())).u16(options);
    if (options & (TextOpaque | TextClipped)) params.rectLTRB(clip);
    params.padded(raw);
    if (!dx.empty())
        for (qsizetype i = 0; i < raw.size(); ++i) params.i16(i < qsizetype(dx.size()) ? dx[size_t(i)] : 0);
    put(fn::ExtTextOut, params);
}

void Writer::stretchDIBits(const QRect& dest, const QImage& image, quint32 rop) {
    stretchDIBits(dest, QRect(0, 0, image.width(), image.height()), encodeDib(image, 24), rop);
}
void Writer::stretchDIBits(const QRect& dest, const QRect& source, QByteArrayView dib, quint32 rop, int colorUsage) {
    Params p;
    p.u32(rop).u16(colorUsage);
    p.sizeYX(source.size()).pointYX(source.topLeft());
    p.sizeYX(dest.size()).pointYX(dest.topLeft());
    p.bytes(dib);
    put(fn::StretchDib, p);
}
void Writer::dibStretchBlt(const QRect& dest, const QRect& source, QByteArrayView dib, quint32 rop) {
    Params p;
    p.u32(rop).sizeYX(source.size()).pointYX(source.topLeft());
    p.sizeYX(dest.size()).pointYX(dest.topLeft());
    p.bytes(dib);
    put(fn::DibStretchBlt, p);
}
void Writer::dibBitBlt(const QRect& dest, QPoint source, QByteArrayView dib, quint32 rop) {
    Params p;
    p.u32(rop).pointYX(source).sizeYX(dest.size()).pointYX(dest.topLeft());
    p.bytes(dib);
    put(fn::DibBitBlt, p);
}
void Writer::patBlt(const QRect& rect, quint32 rop) {
    put(fn::PatBlt, Params().u32(rop).sizeYX(rect.size()).pointYX(rect.topLeft()));
}

QByteArray Writer::finish() const {
    Params file;
    // Placeable header; the checksum is the XOR of its first ten words.
    Params placeable;
    placeable.u32(PlaceableKey).u16(0).rectLTRB(box_).u16(unitsPerInch_).u32(0);
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2) checksum ^= qFromLittleEndian<quint16>(placeable.data().constData() + i);
    placeable.u16(checksum);

    const quint32 eofWords = 3;
    const quint32 totalWords = quint32(StandardHeaderBytes + records_.size()) / 2 + eofWords;
    file.bytes(placeable.data());
    file.u16(1)                  // memory metafile
        .u16(StandardHeaderBytes / 2)
        .u16(0x0300)
        .u32(totalWords)
        .u16(objectHighWater_)
        .u32(maxRecordWords_)
        .u16(0);
    file.bytes(records_);
    file.u32(eofWords).u16(fn::Eof);
    return file.data();
}

}  // namespace wmf
