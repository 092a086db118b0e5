#pragma once
// The parsed drawing: one command per drawing record, in file order, with the values the record
// carries (logical coordinates, raw 8-bit text, decoded bitmaps). Records that change nothing on a
// picture (palette animation, mapper flags, escapes, unknown functions) have no command.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QSize>
#include <variant>
#include <vector>

#include "wmf.h"
#include "wmf_types.h"

namespace wmf {

// A position and a size that may be negative (mirrored bitmaps).
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Area&) const = default;
};

namespace cmd {
struct SetMapMode { int mode; bool operator==(const SetMapMode&) const = default; };
struct SetWindowOrg { QPoint origin; bool operator==(const SetWindowOrg&) const = default; };
struct SetWindowExt { QSize extent; bool operator==(const SetWindowExt&) const = default; };
struct SetViewportOrg { QPoint origin; bool operator==(const SetViewportOrg&) const = default; };
struct SetViewportExt { QSize extent; bool operator==(const SetViewportExt&) const = default; };
struct OffsetWindowOrg { QPoint delta; bool operator==(const OffsetWindowOrg&) const = default; };
struct OffsetViewportOrg { QPoint delta; bool operator==(const OffsetViewportOrg&) const = default; };
struct ScaleWindowExt { int xNum, xDenom, yNum, yDenom; bool operator==(const ScaleWindowExt&) const = default; };
struct ScaleViewportExt { int xNum, xDenom, yNum, yDenom; bool operator==(const ScaleViewportExt&) const = default; };
struct SaveDC { bool operator==(const SaveDC&) const = default; };
struct RestoreDC { int which; bool operator==(const RestoreDC&) const = default; };

struct CreatePen { Pen pen; bool operator==(const CreatePen&) const = default; };
struct CreateBrush { Brush brush; bool operator==(const CreateBrush&) const = default; };
struct CreateFont { Font font; bool operator==(const CreateFont&) const = default; };
struct CreatePalette { std::vector<QColor> entries; bool operator==(const CreatePalette&) const = default; };
struct CreateRegion { std::vector<Box> rects; bool operator==(const CreateRegion&) const = default; };
// An object this program does not draw with (e.g. a device-dependent pattern); it still takes a slot.
struct CreateOther { quint16 function; bool operator==(const CreateOther&) const = default; };
struct SelectObject { int index; bool operator==(const SelectObject&) const = default; };
struct SelectPalette { int index; bool operator==(const SelectPalette&) const = default; };
struct DeleteObject { int index; bool operator==(const DeleteObject&) const = default; };

struct SetTextColor { QColor color; bool operator==(const SetTextColor&) const = default; };
struct SetBkColor { QColor color; bool operator==(const SetBkColor&) const = default; };
struct SetBkMode { int mode; bool operator==(const SetBkMode&) const = default; };
struct SetTextAlign { int flags; bool operator==(const SetTextAlign&) const = default; };
struct SetPolyFillMode { int mode; bool operator==(const SetPolyFillMode&) const = default; };
struct SetROP2 { int mode; bool operator==(const SetROP2&) const = default; };
struct SetTextCharExtra { int extra; bool operator==(const SetTextCharExtra&) const = default; };

struct IntersectClipRect { Box box; bool operator==(const IntersectClipRect&) const = default; };
struct ExcludeClipRect { Box box; bool operator==(const ExcludeClipRect&) const = default; };
struct OffsetClipRgn { QPoint delta; bool operator==(const OffsetClipRgn&) const = default; };
struct SelectClipRegion { int index; bool operator==(const SelectClipRegion&) const = default; };  // -1 or 0: no clip

struct MoveTo { QPoint point; bool operator==(const MoveTo&) const = default; };
struct LineTo { QPoint point; bool operator==(const LineTo&) const = default; };
struct Polyline { QPolygon points; bool operator==(const Polyline&) const = default; };
struct Polygon { QPolygon points; bool operator==(const Polygon&) const = default; };
struct PolyPolygon { std::vector<QPolygon> polygons; bool operator==(const PolyPolygon&) const = default; };
struct Rectangle { Box box; bool operator==(const Rectangle&) const = default; };
struct RoundRect { Box box; QSize corner; bool operator==(const RoundRect&) const = default; };
struct Ellipse { Box box; bool operator==(const Ellipse&) const = default; };
struct Arc { Box box; QPoint start, end; bool operator==(const Arc&) const = default; };
struct Pie { Box box; QPoint start, end; bool operator==(const Pie&) const = default; };
struct Chord { Box box; QPoint start, end; bool operator==(const Chord&) const = default; };
struct SetPixel { QPoint point; QColor color; bool operator==(const SetPixel&) const = default; };
struct FillRegion { int region; int brush; bool operator==(const FillRegion&) const = default; };  // brush -1: current
struct FrameRegion { int region; int brush; QSize size; bool operator==(const FrameRegion&) const = default; };
struct InvertRegion { int region; bool operator==(const InvertRegion&) const = default; };

struct TextOut { QPoint point; QByteArray text; bool operator==(const TextOut&) const = default; };
struct ExtTextOut {
    QPoint point;
    int options = 0;  // ExtTextOutOption flags
    Box rect;         // used with TextOpaque or TextClipped
    QByteArray text;
    std::vector<int> dx;  // advance of each character in logical units; empty: the font's own
    bool operator==(const ExtTextOut&) const = default;
};

// StretchDIBits, DIBStretchBlt, DIBBitBlt and SetDIBitsToDevice: `image` is top-down; `source` is in
// its pixels (already turned top-down), `dest` in logical units.
struct Bitmap {
    quint16 function;
    Area dest;
    Area source;
    quint32 rop = SrcCopy;
    QImage image;
    bool operator==(const Bitmap&) const = default;
};
// A raster operation with the brush only (PatBlt, and blits without a bitmap).
struct PatBlt { Area dest; quint32 rop; bool operator==(const PatBlt&) const = default; };
}  // namespace cmd

using Command = std::variant<
    cmd::SetMapMode, cmd::SetWindowOrg, cmd::SetWindowExt, cmd::SetViewportOrg, cmd::SetViewportExt,
    cmd::OffsetWindowOrg, cmd::OffsetViewportOrg, cmd::ScaleWindowExt, cmd::ScaleViewportExt, cmd::SaveDC,
    cmd::RestoreDC, cmd::CreatePen, cmd::CreateBrush, cmd::CreateFont, cmd::CreatePalette, cmd::CreateRegion,
    cmd::CreateOther, cmd::SelectObject, cmd::SelectPalette, cmd::DeleteObject, cmd::SetTextColor, cmd::SetBkColor,
    cmd::SetBkMode, cmd::SetTextAlign, cmd::SetPolyFillMode, cmd::SetROP2, cmd::SetTextCharExtra,
    cmd::IntersectClipRect, cmd::ExcludeClipRect, cmd::OffsetClipRgn, cmd::SelectClipRegion, cmd::MoveTo,
    cmd::LineTo, cmd::Polyline, cmd::Polygon, cmd::PolyPolygon, cmd::Rectangle, cmd::RoundRect, cmd::Ellipse,
    cmd::Arc, cmd::Pie, cmd::Chord, cmd::SetPixel, cmd::FillRegion, cmd::FrameRegion, cmd::InvertRegion,
    cmd::TextOut, cmd::ExtTextOut, cmd::Bitmap, cmd::PatBlt>;

struct Header {
    Box boundingBox;           // as stored
    int unitsPerInch = 1440;   // as used: a zero in the file reads as 1440
    int objectCount = 0;       // size of the object table
    int version = 0x0300;
};

class Document {
public:
    Document(Header header, std::vector<Command> commands)
        : header_(std::move(header)), commands_(std::move(commands)) {}
    const Header& header() const { return header_; }
    const std::vector<Command>& commands() const { return commands_; }

private:
    Header header_;
    std::vector<Command> commands_;
};

}  // namespace wmf
