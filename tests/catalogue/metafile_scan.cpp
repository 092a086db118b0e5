#include "metafile_scan.h"

#include <QtEndian>
#include <map>

#include "metafile/wmf_text.h"

namespace scan {
namespace {

class Cursor {
public:
    Cursor(QByteArrayView bytes, qsizetype at, qsizetype end) : bytes_(bytes), at_(at), end_(end) {}
    bool has(qsizetype n) const { return at_ + n <= end_; }
    quint16 u16() { return has(2) ? qFromLittleEndian<quint16>(bytes_.data() + (at_ += 2) - 2) : (ok_ = false, 0); }
    qint16 i16() { return qint16(u16()); }
    quint32 u32() { return has(4) ? qFromLittleEndian<quint32>(bytes_.data() + (at_ += 4) - 4) : (ok_ = false, 0); }
    qint32 i32() { return qint32(u32()); }
    quint8 u8() { return has(1) ? quint8(bytes_[at_++]) : (ok_ = false, 0); }
    QByteArrayView take(qsizetype n)
    {
        if (!has(n)) {
            ok_ = false;
            return {};
        }
        at_ += n;
        return bytes_.sliced(at_ - n, n);
    }
    bool ok() const { return ok_; }

private:
    QByteArrayView bytes_;
    qsizetype at_;
    qsizetype end_;
    bool ok_ = true;
};

struct Object {
    enum Kind { Pen, Brush, Font, Other };
    explicit Object(Kind k = Other) : kind(k) {}
    Kind kind;
    bool null = false;
    FontUse font;
};

}  // namespace

Result read(QByteArrayView bytes)
{
    if (bytes.size() < 40)
        return {std::nullopt, QStringLiteral("shorter than the two headers")};
    Cursor head(bytes, 0, bytes.size());
    if (head.u32() != 0x9AC6CDD7u)
        return {std::nullopt, QStringLiteral("no placeable key")};
    Scan s;
    head.u16();
    s.left = head.i16();
    s.top = head.i16();
    s.right = head.i16();
    s.bottom = head.i16();
    s.unitsPerInch = head.u16();
    head.u32();
    head.u16();
    const quint16 type = head.u16();
    const quint16 headerWords = head.u16();
    const quint16 version = head.u16();
    if (type != 1 || headerWords != 9 || version != 0x0300)
        return {std::nullopt, QStringLiteral("not a version 3 memory metafile")};

    std::vector<std::optional<Object>> table;
    Object pen(Object::Pen), brush(Object::Brush), font(Object::Font);
    int align = 0;
    auto add = [&](Object o) {
        for (auto& slot : table)
            if (!slot) {
                slot = o;
                return;
            }
        table.push_back(o);
    };

    qsizetype at = 40;
    bool sawEof = false;
    while (at + 6 <= bytes.size()) {
        Cursor rec(bytes, at, bytes.size());
        const quint32 words = rec.u32();
        const quint16 function = rec.u16();
        if (words < 3 || at + qsizetype(words) * 2 > bytes.size())
            return {std::nullopt, QStringLiteral("record at byte %1 runs past the end").arg(at)};
        Cursor p(bytes, at + 6, at + qsizetype(words) * 2);
        at += qsizetype(words) * 2;
        switch (function) {
        case 0x0000:
            sawEof = true;
            break;
        case 0x020B: {  // SetWindowOrg: y, x
            const int y = p.i16(), x = p.i16();
            s.windows.push_back({QPoint(x, y), s.windows.empty() ? QSize() : s.windows.back().second});
            break;
        }
        case 0x020C: {  // SetWindowExt: y, x
            const int y = p.i16(), x = p.i16();
            if (s.windows.empty())
                s.windows.push_back({QPoint(), QSize(x, y)});
            else if (s.windows.back().second.isValid())
                s.windows.push_back({s.windows.back().first, QSize(x, y)});
            else
                s.windows.back().second = QSize(x, y);
            break;
        }
        case 0x02FA: {  // CreatePenIndirect
            Object o(Object::Pen);
            o.null = (p.u16() & 0x0F) == 5;
            add(o);
            break;
        }
        case 0x02FC: {  // CreateBrushIndirect
            Object o(Object::Brush);
            o.null = p.u16() == 1;
            add(o);
            break;
        }
        case 0x02FB: {  // CreateFontIndirect
            Object o(Object::Font);
            o.font.height = p.i16();
            p.i16();
            p.i16();
            p.i16();
            o.font.weight = p.i16();
            o.font.italic = p.u8() != 0;
            p.u8();
            p.u8();
            o.font.charset = p.u8();
            p.take(4);
            QByteArrayView face = p.take(qMin<qsizetype>(32, words * 2 - 6 - 18));
            const qsizetype nul = face.indexOf('\0');
            o.font.face = wmf::decodeText(nul >= 0 ? face.first(nul) : face, 0);
            add(o);
            break;
        }
        case 0x0142: case 0x01F9: case 0x00F7: case 0x06FF:  // pattern brushes, palette, region
            add(Object(function == 0x00F7 || function == 0x06FF ? Object::Other : Object::Brush));
            break;
        case 0x01F0: {  // DeleteObject
            const quint16 i = p.u16();
            if (i >= table.size() || !table[i])
                return {std::nullopt, QStringLiteral("deleting an empty object slot %1").arg(i)};
            table[i].reset();
            break;
        }
        case 0x012D: {  // SelectObject
            const quint16 i = p.u16();
            if (i >= table.size() || !table[i])
                return {std::nullopt, QStringLiteral("selecting an empty object slot %1").arg(i)};
            const Object& o = *table[i];
            if (o.kind == Object::Pen)
                pen = o;
            else if (o.kind == Object::Brush)
                brush = o;
            else if (o.kind == Object::Font)
                font = o;
            break;
        }
        case 0x012E:  // SetTextAlign
            align = p.u16();
            break;
        case 0x0521: {  // TextOut: count, string (even length), y, x
            const int count = p.i16();
            const QByteArrayView raw = p.take(count + (count & 1));
            const int y = p.i16(), x = p.i16();
            if (!p.ok())
                return {std::nullopt, QStringLiteral("short TextOut record")};
            s.texts.push_back({wmf::decodeText(raw.first(count), font.font.charset), QPoint(x, y), align, font.font});
            break;
        }
        case 0x0A32: {  // ExtTextOut: y, x, count, options, [rect], string
            const int y = p.i16(), x = p.i16();
            const int count = p.i16();
            const quint16 options = p.u16();
            if (options & 0x0006)
                p.take(8);
            const QByteArrayView raw = p.take(count);
            if (!p.ok())
                return {std::nullopt, QStringLiteral("short ExtTextOut record")};
            s.texts.push_back({wmf::decodeText(raw, font.font.charset), QPoint(x, y), align, font.font});
            break;
        }
        case 0x041B: {  // Rectangle: bottom, right, top, left
            const int b = p.i16(), r = p.i16(), t = p.i16(), l = p.i16();
            if (pen.null && brush.null)
                s.invisibleRects.push_back(QRect(QPoint(l, t), QSize(r - l, b - t)));
            break;
        }
        case 0x0F43: {  // StretchDIB
            p.u32();
            p.u16();
            p.take(8);
            const int dh = p.i16(), dw = p.i16(), dy = p.i16(), dx = p.i16();
            p.u32();
            Bitmap bm;
            bm.dest = QRect(dx, dy, dw, dh);
            bm.width = p.i32();
            bm.height = std::abs(p.i32());
            p.u16();
            bm.bitCount = p.u16();
            if (!p.ok())
                return {std::nullopt, QStringLiteral("short StretchDIB record")};
            s.bitmaps.push_back(bm);
            break;
        }
        default:
            break;
        }
        if (sawEof)
            break;
    }
    if (!sawEof)
        return {std::nullopt, QStringLiteral("no end-of-file record")};
    return {s, {}};
}

QByteArray withoutText(QByteArrayView bytes)
{
    if (!read(bytes).scan)
        return {};
    QByteArray out(bytes.first(40).toByteArray());
    qsizetype at = 40;
    while (at + 6 <= bytes.size()) {
        const quint32 words = qFromLittleEndian<quint32>(bytes.data() + at);
        const quint16 function = qFromLittleEndian<quint16>(bytes.data() + at + 4);
        if (function != 0x0521 && function != 0x0A32)
            out.append(bytes.sliced(at, qsizetype(words) * 2).toByteArray());
        at += qsizetype(words) * 2;
        if (function == 0)
            break;
    }
    // The standard header's size of the whole file, in 16-bit words.
    qToLittleEndian<quint32>(quint32((out.size() - 22) / 2), out.data() + 28);
    return out;
}

}  // namespace scan
