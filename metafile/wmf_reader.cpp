// Reading: the placeable header, the standard header and the records, into a validated list of commands.

#include <QSet>
#include <algorithm>

#include "wmf.h"
#include "wmf_commands.h"
#include "wmf_cursor.h"
#include "wmf_dib.h"
#include "wmf_slots.h"
#include "wmf_text.h"

namespace wmf {
namespace {

constexpr int MaxSaveDepth = 1000;
constexpr int MaxWarnings = 20;

enum class Kind : quint8 { Free, Pen, Brush, Font, Palette, Region, Other };

QString hex(quint32 v, int digits) {
    return QStringLiteral("0x") + QString::number(v, 16).rightJustified(digits, QLatin1Char('0')).toUpper();
}

QColor readColor(Cursor& c) {
    const int r = c.u8(), g = c.u8(), b = c.u8();
    c.u8();
    return QColor(r, g, b);
}

QPoint readPointYX(Cursor& c) {
    const int y = c.i16();
    const int x = c.i16();
    return {x, y};
}

QSize readSizeYX(Cursor& c) {
    const int h = c.i16();
    const int w = c.i16();
    return {w, h};
}

Box readBoxBRTL(Cursor& c) {
    Box b;
    b.bottom = c.i16();
    b.right = c.i16();
    b.top = c.i16();
    b.left = c.i16();
    return b;
}

Box readBoxLTRB(Cursor& c) {
    Box b;
    b.left = c.i16();
    b.top = c.i16();
    b.right = c.i16();
    b.bottom = c.i16();
    return b;
}

class Parser {
public:
    explicit Parser(QByteArrayView bytes) : bytes_(bytes) {}

    ReadResult run() {
        ReadResult result;
        if (!readHeaders()) {
            result.error = error_;
            result.warnings = warnings_;
            return result;
        }
        readRecords();
        result.document = std::make_shared<const Document>(header_, std::move(commands_));
        result.error = error_;
        result.warnings = warnings_;
        return result;
    }

private:
    void fail(qint64 offset, QString message) {
        if (!error_) error_ = Error{offset, std::move(message)};
    }
    void warn(QString message) {
        if (warnings_.size() < MaxWarnings)
            warnings_ << message;
        else if (warnings_.size() == MaxWarnings)
            warnings_ << QStringLiteral("further warnings left out");
    }

    bool readHeaders() {
        if (bytes_.isEmpty()) {
            fail(0, QStringLiteral("empty file"));
            return false;
        }
        if (bytes_.size() < PlaceableHeaderBytes) {
            fail(bytes_.size(), QStringLiteral("file ends inside the placeable header (%1 of 22 bytes)").arg(bytes_.size()));
            return false;
        }
        Cursor c(bytes_.first(PlaceableHeaderBytes));
        const quint32 key = c.u32();
        if (key != PlaceableKey) {
            fail(0, QStringLiteral("not a placeable metafile: key is %1, expected 0x9AC6CDD7").arg(hex(key, 8)));
            return false;
        }
        c.u16();  // handle
        Box box = readBoxLTRB(c);
        const int inch = c.u16();
        c.u32();  // reserved
        const quint16 stored = c.u16();
        quint16 checksum = 0;
        for (int i = 0; i < 20; i += 2) checksum ^= qFromLittleEndian<quint16>(bytes_.data() + i);
        if (checksum != stored)
            warn(QStringLiteral("placeable header checksum is %1, the header's words give %2")
                     .arg(hex(stored, 4), hex(checksum, 4)));
        if (box.left == box.right || box.top == box.bottom) {
            fail(6, QStringLiteral("empty bounding box (%1, %2)-(%3, %4)").arg(box.left).arg(box.top).arg(box.right).arg(box.bottom));
            return false;
        }
        if (box.left > box.right || box.top > box.bottom) {
            warn(QStringLiteral("bounding box corners are swapped"));
            if (box.left > box.right) std::swap(box.left, box.right);
            if (box.top > box.bottom) std::swap(box.top, box.bottom);
        }
        header_.boundingBox = box;
        if (inch == 0) warn(QStringLiteral("zero units per inch; using 1440"));
        header_.unitsPerInch = inch == 0 ? 1440 : inch;

        const qint64 at = PlaceableHeaderBytes;
        if (bytes_.size() < at + StandardHeaderBytes) {
            fail(bytes_.size(), QStringLiteral("file ends inside the metafile header (%1 of 18 bytes)").arg(bytes_.size() - at));
            return false;
        }
        Cursor h(bytes_.sliced(at, StandardHeaderBytes));
        const int type = h.u16();
        const int headerWords = h.u16();
        const int version = h.u16();
        const quint32 sizeWords = h.u32();
        const int objects = h.u16();
        h.u32();  // largest record
        if (type != 1 && type != 2) {
            fail(at, QStringLiteral("metafile type %1 is neither 1 (memory) nor 2 (disk)").arg(type));
            return false;
        }
        if (headerWords != 9) {
            fail(at + 2, QStringLiteral("metafile header size is %1 words, expected 9").arg(headerWords));
            return false;
        }
        if (version != 0x0300 && version != 0x0100) warn(QStringLiteral("unknown metafile version %1").arg(hex(quint32(version), 4)));
        // Some writers count the placeable header in the size as well.
        if (qint64(sizeWords) * 2 != bytes_.size() - at && qint64(sizeWords) * 2 != bytes_.size())
            warn(QStringLiteral("header gives %1 bytes of metafile, the file holds %2").arg(qint64(sizeWords) * 2).arg(bytes_.size() - at));
        header_.version = version;
        header_.objectCount = objects;
        slots_.assign(size_t(objects), Kind::Free);
        allocator_ = SlotAllocator(objects);
        return true;
    }

    void readRecords() {
        qint64 offset = PlaceableHeaderBytes + StandardHeaderBytes;
        const qint64 end = bytes_.size();
        bool sawEof = false;
        while (offset < end && !error_) {
            if (end - offset < RecordHeaderBytes) {
                fail(offset, QStringLiteral("file ends inside a record header (%1 bytes left)").arg(end - offset));
                break;
            }
            Cursor head(bytes_.sliced(offset, RecordHeaderBytes));
            const quint32 words = head.u32();
            const quint16 function = head.u16();
            if (words < 3) {
                fail(offset, QStringLiteral("record size %1 words is smaller than a record header").arg(words));
                break;
            }
            const qint64 size = qint64(words) * 2;
            if (size > end - offset) {
                fail(offset, QStringLiteral("record %1 claims %2 bytes, only %3 remain in the file")
                                 .arg(hex(function, 4)).arg(size).arg(end - offset));
                break;
            }
            if (function == fn::Eof) {
                sawEof = true;
                break;
            }
            recordOffset_ = offset;
            Cursor body(bytes_.sliced(offset + RecordHeaderBytes, size - RecordHeaderBytes));
            parse(function, words, body);
            if (!error_ && body.failed())
                fail(offset, QStringLiteral("record %1 is too short for its fields (%2 bytes)").arg(hex(function, 4)).arg(size));
            offset += size;
        }
        if (!error_ && !sawEof) warn(QStringLiteral("no end-of-file record"));
    }

    template <typename T>
    void add(T&& command) {
        commands_.emplace_back(std::forward<T>(command));
    }

    bool createObject(Kind kind, Command command) {
        const std::optional<int> slot = allocator_.take();
        if (!slot) {
            fail(recordOffset_, QStringLiteral("object table full: the header allows %1 objects").arg(slots_.size()));
            return false;
        }
        slots_[size_t(*slot)] = kind;
        commands_.push_back(std::move(command));
        return true;
    }

    // The slot's kind, or nothing with an error when the index lies outside the table.
    std::optional<Kind> slot(int index) {
        if (index < 0 || size_t(index) >= slots_.size()) {
            fail(recordOffset_, QStringLiteral("object index %1 out of range: the table has %2 slots").arg(index).arg(slots_.size()));
            return std::nullopt;
        }
        return slots_[size_t(index)];
    }

    void addBitmap(quint16 function, Area dest, Area source, quint32 rop, QByteArrayView dib, int colorUsage) {
        DecodedDib d = decodeDib(dib, colorUsage);
        if (!d.error.isEmpty()) {
            warn(QStringLiteral("bitmap at offset %1 skipped: %2").arg(recordOffset_).arg(d.error));
            return;
        }
        if (d.bottomUp) source.y = d.image.height() - source.y - source.height;
        add(cmd::Bitmap{function, dest, source, rop, std::move(d.image)});
    }

    void parseRegion(Cursor& c) {
        c.u16();  // next in chain
        c.i16();  // object type
        c.u32();  // object count
        c.i16();  // region size
        const int scanCount = c.i16();
        c.i16();  // largest scan
        readBoxLTRB(c);
        std::vector<Box> rects;
        for (int s = 0; s < scanCount && !c.failed(); ++s) {
            const int count = c.u16();
            const int top = c.u16(), bottom = c.u16();
            if (qint64(count) * 2 > c.remaining()) {
                fail(recordOffset_, QStringLiteral("region scan of %1 edges does not fit in its record").arg(count));
                return;
            }
            for (int k = 0; k + 1 < count; k += 2) {
                const int left = c.i16(), right = c.i16();
                rects.push_back(Box{left, qint16(top), right, qint16(bottom)});
            }
            if (count % 2) c.u16();
            c.u16();  // count again
        }
        if (c.failed()) return;
        createObject(Kind::Region, cmd::CreateRegion{std::move(rects)});
    }

    void parse(quint16 function, quint32 words, Cursor& c) {
        switch (function) {
        case fn::SetMapMode: add(cmd::SetMapMode{c.u16()}); break;
        case fn::SetWindowOrg: add(cmd::SetWindowOrg{readPointYX(c)}); break;
        case fn::SetWindowExt: add(cmd::SetWindowExt{readSizeYX(c)}); break;
        case fn::SetViewportOrg: add(cmd::SetViewportOrg{readPointYX(c)}); break;
        case fn::SetViewportExt: add(cmd::SetViewportExt{readSizeYX(c)}); break;
        case fn::OffsetWindowOrg: add(cmd::OffsetWindowOrg{readPointYX(c)}); break;
        case fn::OffsetViewportOrg: add(cmd::OffsetViewportOrg{readPointYX(c)}); break;
        case fn::ScaleWindowExt:
        case fn::ScaleViewportExt: {
            const int yDenom = c.i16(), yNum = c.i16(), xDenom = c.i16(), xNum = c.i16();
            if (function == fn::ScaleWindowExt)
                add(cmd::ScaleWindowExt{xNum, xDenom, yNum, yDenom});
            else
                add(cmd::ScaleViewportExt{xNum, xDenom, yNum, yDenom});
            break;
        }
        case fn::SaveDC:
            if (++saveDepth_ > MaxSaveDepth) {
                fail(recordOffset_, QStringLiteral("SaveDC nested deeper than %1 levels").arg(MaxSaveDepth));
                return;
            }
            add(cmd::SaveDC{});
            break;
        case fn::RestoreDC: {
            const int which = c.i16();
            if (which < 0)
                saveDepth_ = std::max(0, saveDepth_ + which);
            else if (which > 0)
                saveDepth_ = std::min(saveDepth_, which - 1);
            add(cmd::RestoreDC{which});
            break;
        }
        case fn::CreatePenIndirect: {
            Pen pen;
            pen.style = c.u16();
            pen.width = c.i16();
            c.i16();
            pen.color = readColor(c);
            createObject(Kind::Pen, cmd::CreatePen{pen});
            break;
        }
        case fn::CreateBrushIndirect: {
            Brush brush;
            brush.style = c.u16();
            brush.color = readColor(c);
            brush.hatch = c.u16();
            createObject(Kind::Brush, cmd::CreateBrush{brush});
            break;
        }
        case fn::DibCreatePatternBrush: {
            const int style = c.u16();
            const int usage = c.u16();
            const QByteArrayView data = c.rest();
            if (c.failed()) return;
            Brush brush;
            brush.style = BrushDibPattern;
            if (style == BrushPattern) {
                brush.pattern = decodeBitmap16(data);
                brush.monochromePattern = true;
            } else {
                DecodedDib d = decodeDib(data, usage);
                if (!d.error.isEmpty()) warn(QStringLiteral("pattern brush at offset %1: %2").arg(recordOffset_).arg(d.error));
                brush.pattern = d.image;
            }
            if (brush.pattern.isNull()) {
                createObject(Kind::Other, cmd::CreateOther{function});
                break;
            }
            createObject(Kind::Brush, cmd::CreateBrush{brush});
            break;
        }
        case fn::CreatePatternBrush: {
            Brush brush;
            brush.style = BrushPattern;
            brush.monochromePattern = true;
            brush.pattern = decodeBitmap16(c.rest(), true);
            if (brush.pattern.isNull())
                createObject(Kind::Other, cmd::CreateOther{function});
            else
                createObject(Kind::Brush, cmd::CreateBrush{brush});
            break;
        }
        case fn::CreateFontIndirect: {
            Font f;
            f.height = c.i16();
            f.width = c.i16();
            f.escapement = c.i16();
            f.orientation = c.i16();
            f.weight = c.i16();
            f.italic = c.u8() != 0;
            f.underline = c.u8() != 0;
            f.strikeOut = c.u8() != 0;
            f.charset = c.u8();
            f.outPrecision = c.u8();
            f.clipPrecision = c.u8();
            f.quality = c.u8();
            f.pitchAndFamily = c.u8();
            if (c.failed()) return;
            QByteArrayView face = c.bytes(std::min<qsizetype>(32, c.remaining()));
            const qsizetype nul = face.indexOf('\0');
            if (nul >= 0) face = face.first(nul);
            f.face = decodeText(face, 0);
            createObject(Kind::Font, cmd::CreateFont{f});
            break;
        }
        case fn::CreatePalette: {
            c.u16();  // start
            const int count = c.u16();
            if (qint64(count) * 4 > c.remaining()) {
                fail(recordOffset_, QStringLiteral("palette of %1 entries does not fit in its record").arg(count));
                return;
            }
            std::vector<QColor> entries;
            entries.reserve(size_t(count));
            for (int i = 0; i < count; ++i) entries.push_back(readColor(c));
            createObject(Kind::Palette, cmd::CreatePalette{std::move(entries)});
            break;
        }
        case fn::CreateRegion: parseRegion(c); break;
        case fn::SelectObject: {
            const int index = c.u16();
            const auto kind = slot(index);
            if (!kind) return;
            if (*kind == Kind::Free)
                warn(QStringLiteral("SelectObject of empty slot %1 at offset %2 ignored").arg(index).arg(recordOffset_));
            else
                add(cmd::SelectObject{index});
            break;
        }
        case fn::SelectPalette: {
            const int index = c.u16();
            if (slot(index)) add(cmd::SelectPalette{index});
            break;
        }
        case fn::DeleteObject: {
            const int index = c.u16();
            const auto kind = slot(index);
            if (!kind) return;
            if (*kind == Kind::Free) {
                warn(QStringLiteral("DeleteObject of empty slot %1 at offset %2 ignored").arg(index).arg(recordOffset_));
                break;
            }
            slots_[size_t(index)] = Kind::Free;
            allocator_.release(index);
            add(cmd::DeleteObject{index});
            break;
        }
        case fn::SetTextColor: add(cmd::SetTextColor{readColor(c)}); break;
        case fn::SetBkColor: add(cmd::SetBkColor{readColor(c)}); break;
        case fn::SetBkMode: add(cmd::SetBkMode{c.u16()}); break;
        case fn::SetTextAlign: add(cmd::SetTextAlign{c.u16()}); break;
        case fn::SetPolyFillMode: add(cmd::SetPolyFillMode{c.u16()}); break;
        case fn::SetROP2: add(cmd::SetROP2{c.u16()}); break;
        case fn::SetTextCharExtra: add(cmd::SetTextCharExtra{c.i16()}); break;
        case fn::IntersectClipRect: add(cmd::IntersectClipRect{readBoxBRTL(c)}); break;
        case fn::ExcludeClipRect: add(cmd::ExcludeClipRect{readBoxBRTL(c)}); break;
        case fn::OffsetClipRgn: add(cmd::OffsetClipRgn{readPointYX(c)}); break;
        case fn::SelectClipRegion: add(cmd::SelectClipRegion{c.u16()}); break;
        case fn::MoveTo: add(cmd::MoveTo{readPointYX(c)}); break;
        case fn::LineTo: add(cmd::LineTo{readPointYX(c)}); break;
        case fn::Polyline:
        case fn::Polygon: {
            const int count = c.i16();
            if (count < 0 || qint64(count) * 4 > c.remaining()) {
                fail(recordOffset_, QStringLiteral("%1 points do not fit in a record of %2 bytes").arg(count).arg(qint64(words) * 2));
                return;
            }
            QPolygon points(count);
            for (int i = 0; i < count; ++i) {
                const int x = c.i16();
                points[i] = QPoint(x, c.i16());
            }
            if (function == fn::Polyline)
                add(cmd::Polyline{std::move(points)});
            else
                add(cmd::Polygon{std::move(points)});
            break;
        }
        case fn::PolyPolygon: {
            const int n = c.u16();
            if (qint64(n) * 2 > c.remaining()) {
                fail(recordOffset_, QStringLiteral("%1 polygons do not fit in a record of %2 bytes").arg(n).arg(qint64(words) * 2));
                return;
            }
            std::vector<int> counts(static_cast<size_t>(n));
            qint64 total = 0;
            for (int& k : counts) total += (k = c.u16());
            if (total * 4 > c.remaining()) {
                fail(recordOffset_, QStringLiteral("%1 points do not fit in a record of %2 bytes").arg(total).arg(qint64(words) * 2));
                return;
            }
            std::vector<QPolygon> polygons;
            polygons.reserve(size_t(n));
            for (int k : counts) {
                QPolygon poly(k);
                for (int i = 0; i < k; ++i) {
                    const int x = c.i16();
                    poly[i] = QPoint(x, c.i16());
                }
                polygons.push_back(std::move(poly));
            }
            add(cmd::PolyPolygon{std::move(polygons)});
            break;
        }
        case fn::Rectangle: add(cmd::Rectangle{readBoxBRTL(c)}); break;
        case fn::Ellipse: add(cmd::Ellipse{readBoxBRTL(c)}); break;
        case fn::RoundRect: {
            const QSize corner = readSizeYX(c);
            add(cmd::RoundRect{readBoxBRTL(c), corner});
            break;
        }
        case fn::Arc:
        case fn::Pie:
        case fn::Chord: {
            const QPoint end = readPointYX(c);
            const QPoint start = readPointYX(c);
            const Box box = readBoxBRTL(c);
            if (function == fn::Arc) add(cmd::Arc{box, start, end});
            else if (function == fn::Pie) add(cmd::Pie{box, start, end});
            else add(cmd::Chord{box, start, end});
            break;
        }
        case fn::SetPixel: {
            const QColor color = readColor(c);
            add(cmd::SetPixel{readPointYX(c), color});
            break;
        }
        case fn::FillRegion: {
            const int region = c.u16(), brush = c.u16();
            if (slot(region) && slot(brush)) add(cmd::FillRegion{region, brush});
            break;
        }
        case fn::PaintRegion: {
            const int region = c.u16();
            if (slot(region)) add(cmd::FillRegion{region, -1});
            break;
        }
        case fn::FrameRegion: {
            const int region = c.u16(), brush = c.u16();
            const int h = c.i16(), w = c.i16();
            if (slot(region) && slot(brush)) add(cmd::FrameRegion{region, brush, QSize(w, h)});
            break;
        }
        case fn::InvertRegion: {
            const int region = c.u16();
            if (slot(region)) add(cmd::InvertRegion{region});
            break;
        }
        case fn::TextOut: {
            const int length = c.i16();
            if (length < 0 || length > c.remaining()) {
                fail(recordOffset_, QStringLiteral("text of %1 bytes does not fit in a record of %2 bytes").arg(length).arg(qint64(words) * 2));
                return;
            }
            QByteArray text = c.bytes(length).toByteArray();
            if (length % 2) c.skip(1);
            add(cmd::TextOut{readPointYX(c), std::move(text)});
            break;
        }
        case fn::ExtTextOut: {
            cmd::ExtTextOut t;
            t.point = readPointYX(c);
            const int length = c.i16();
            t.options = c.u16();
            if (t.options & (TextOpaque | TextClipped)) t.rect = readBoxLTRB(c);
            if (c.failed()) return;
            if (length < 0 || length > c.remaining()) {
                fail(recordOffset_, QStringLiteral("text of %1 bytes does not fit in a record of %2 bytes").arg(length).arg(qint64(words) * 2));
                return;
            }
            t.text = c.bytes(length).toByteArray();
            if (length % 2 && c.remaining() > 0) c.skip(1);
            // Spacing: one advance per character, or an x and a y advance each with ETO_PDY.
            const bool pairs = (t.options & 0x2000) && c.remaining() >= qint64(length) * 4;
            if (length > 0 && c.remaining() >= qint64(length) * 2) {
                t.dx.resize(size_t(length));
                for (int& d : t.dx) {
                    d = c.i16();
                    if (pairs) c.i16();
                }
            }
            add(std::move(t));
            break;
        }
        case fn::StretchDib: {
            const quint32 rop = c.u32();
            const int usage = c.u16();
            const QSize srcSize = readSizeYX(c);
            const QPoint src = readPointYX(c);
            const QSize destSize = readSizeYX(c);
            const QPoint dest = readPointYX(c);
            const QByteArrayView dib = c.rest();
            if (c.failed()) return;
            addBitmap(function, Area{dest.x(), dest.y(), destSize.width(), destSize.height()},
                      Area{src.x(), src.y(), srcSize.width(), srcSize.height()}, rop, dib, usage);
            break;
        }
        case fn::DibStretchBlt:
        case fn::StretchBlt: {
            const bool withBitmap = words != quint32(function >> 8) + 3;
            const quint32 rop = c.u32();
            const QSize srcSize = readSizeYX(c);
            const QPoint src = readPointYX(c);
            if (!withBitmap) c.u16();
            const QSize destSize = readSizeYX(c);
            const QPoint dest = readPointYX(c);
            if (c.failed()) return;
            const Area destArea{dest.x(), dest.y(), destSize.width(), destSize.height()};
            if (!withBitmap) {
                add(cmd::PatBlt{destArea, rop});
            } else if (function == fn::DibStretchBlt) {
                addBitmap(function, destArea, Area{src.x(), src.y(), srcSize.width(), srcSize.height()}, rop, c.rest(), 0);
            } else {
                warn(QStringLiteral("device-dependent bitmap at offset %1 skipped").arg(recordOffset_));
            }
            break;
        }
        case fn::DibBitBlt:
        case fn::BitBlt: {
            const bool withBitmap = words != quint32(function >> 8) + 3;
            const quint32 rop = c.u32();
            const QPoint src = readPointYX(c);
            if (!withBitmap) c.u16();
            const QSize size = readSizeYX(c);
            const QPoint dest = readPointYX(c);
            if (c.failed()) return;
            const Area destArea{dest.x(), dest.y(), size.width(), size.height()};
            if (!withBitmap) {
                add(cmd::PatBlt{destArea, rop});
            } else if (function == fn::DibBitBlt) {
                addBitmap(function, destArea, Area{src.x(), src.y(), size.width(), size.height()}, rop, c.rest(), 0);
            } else {
                warn(QStringLiteral("device-dependent bitmap at offset %1 skipped").arg(recordOffset_));
            }
            break;
        }
        case fn::SetDibToDev: {
            const int usage = c.u16();
            c.u16();  // scan count
            c.u16();  // start scan
            const QPoint src = readPointYX(c);
            const QSize size = readSizeYX(c);
            const QPoint dest = readPointYX(c);
            const QByteArrayView dib = c.rest();
            if (c.failed()) return;
            addBitmap(function, Area{dest.x(), dest.y(), size.width(), size.height()},
                      Area{src.x(), src.y(), size.width(), size.height()}, SrcCopy, dib, usage);
            break;
        }
        case fn::PatBlt: {
            const quint32 rop = c.u32();
            const QSize size = readSizeYX(c);
            const QPoint p = readPointYX(c);
            add(cmd::PatBlt{Area{p.x(), p.y(), size.width(), size.height()}, rop});
            break;
        }
        // Records that change nothing on a picture.
        case fn::SetStretchBltMode:
        case fn::SetRelAbs:
        case fn::SetMapperFlags:
        case fn::SetLayout:
        case fn::SetTextJustification:
        case fn::RealizePalette:
        case fn::SetPalEntries:
        case fn::ResizePalette:
        case fn::AnimatePalette:
        case fn::Escape:
            break;
        default:
            if (!unknown_.contains(function)) {
                unknown_.insert(function);
                warn(QStringLiteral("records of unknown function %1 skipped").arg(hex(function, 4)));
            }
            break;
        }
    }

    // A device-dependent bitmap (monochrome patterns of old files); null when not monochrome or malformed.
    QImage decodeBitmap16(QByteArrayView data, bool reservedGap = false) {
        Cursor c(data);
        c.i16();  // type
        const int width = c.i16();
        const int height = c.i16();
        const int widthBytes = c.i16();
        c.u8();  // planes
        const int bits = c.u8();
        if (reservedGap) c.skip(18);
        if (c.failed() || bits != 1 || width <= 0 || height <= 0 || widthBytes < (width + 7) / 8) return {};
        const QByteArrayView pixels = c.rest();
        if (qint64(widthBytes) * height > pixels.size()) return {};
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const auto* src = reinterpret_cast<const quint8*>(pixels.data() + qsizetype(y) * widthBytes);
            for (int x = 0; x < width; ++x) line[x] = ((src[x >> 3] >> (7 - (x & 7))) & 1) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
        return image;
    }

    QByteArrayView bytes_;
    Header header_;
    std::vector<Command> commands_;
    std::optional<Error> error_;
    QStringList warnings_;
    std::vector<Kind> slots_;
    SlotAllocator allocator_;
    QSet<quint16> unknown_;
    qint64 recordOffset_ = 0;
    int saveDepth_ = 0;
};

}  // namespace

ReadResult read(QByteArrayView bytes) { return Parser(bytes).run(); }

QRect boundingBox(const Document& doc) {
    const Box& b = doc.header().boundingBox;
    return QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

int unitsPerInch(const Document& doc) { return doc.header().unitsPerInch; }

}  // namespace wmf
