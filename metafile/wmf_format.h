#pragma once
// Numbers of the metafile format: record functions and the values records carry.
// Shared by the writer, the reader and the renderer.

#include <QtGlobal>

namespace wmf {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr int PlaceableHeaderBytes = 22;
constexpr int StandardHeaderBytes = 18;
constexpr int RecordHeaderBytes = 6;  // 32-bit size in words, 16-bit function

namespace fn {  // record functions
constexpr quint16 Eof = 0x0000;
constexpr quint16 SaveDC = 0x001E;
constexpr quint16 RealizePalette = 0x0035;
constexpr quint16 SetPalEntries = 0x0037;
constexpr quint16 CreatePalette = 0x00F7;
constexpr quint16 SetBkMode = 0x0102;
constexpr quint16 SetMapMode = 0x0103;
constexpr quint16 SetROP2 = 0x0104;
constexpr quint16 SetRelAbs = 0x0105;
constexpr quint16 SetPolyFillMode = 0x0106;
constexpr quint16 SetStretchBltMode = 0x0107;
constexpr quint16 SetTextCharExtra = 0x0108;
constexpr quint16 RestoreDC = 0x0127;
constexpr quint16 InvertRegion = 0x012A;
constexpr quint16 PaintRegion = 0x012B;
constexpr quint16 SelectClipRegion = 0x012C;
constexpr quint16 SelectObject = 0x012D;
constexpr quint16 SetTextAlign = 0x012E;
constexpr quint16 ResizePalette = 0x0139;
constexpr quint16 DibCreatePatternBrush = 0x0142;
constexpr quint16 SetLayout = 0x0149;
constexpr quint16 DeleteObject = 0x01F0;
constexpr quint16 CreatePatternBrush = 0x01F9;
constexpr quint16 SetBkColor = 0x0201;
constexpr quint16 SetTextColor = 0x0209;
constexpr quint16 SetTextJustification = 0x020A;
constexpr quint16 SetWindowOrg = 0x020B;
constexpr quint16 SetWindowExt = 0x020C;
constexpr quint16 SetViewportOrg = 0x020D;
constexpr quint16 SetViewportExt = 0x020E;
constexpr quint16 OffsetWindowOrg = 0x020F;
constexpr quint16 OffsetViewportOrg = 0x0211;
constexpr quint16 LineTo = 0x0213;
constexpr quint16 MoveTo = 0x0214;
constexpr quint16 OffsetClipRgn = 0x0220;
constexpr quint16 FillRegion = 0x0228;
constexpr quint16 SetMapperFlags = 0x0231;
constexpr quint16 SelectPalette = 0x0234;
constexpr quint16 CreatePenIndirect = 0x02FA;
constexpr quint16 CreateFontIndirect = 0x02FB;
constexpr quint16 CreateBrushIndirect = 0x02FC;
constexpr quint16 Polygon = 0x0324;
constexpr quint16 Polyline = 0x0325;
constexpr quint16 ScaleWindowExt = 0x0410;
constexpr quint16 ScaleViewportExt = 0x0412;
constexpr quint16 ExcludeClipRect = 0x0415;
constexpr quint16 IntersectClipRect = 0x0416;
constexpr quint16 Ellipse = 0x0418;
constexpr quint16 FloodFill = 0x0419;
constexpr quint16 Rectangle = 0x041B;
constexpr quint16 SetPixel = 0x041F;
constexpr quint16 FrameRegion = 0x0429;
constexpr quint16 AnimatePalette = 0x0436;
constexpr quint16 TextOut = 0x0521;
constexpr quint16 PolyPolygon = 0x0538;
constexpr quint16 ExtFloodFill = 0x0548;
constexpr quint16 RoundRect = 0x061C;
constexpr quint16 PatBlt = 0x061D;
constexpr quint16 Escape = 0x0626;
constexpr quint16 CreateRegion = 0x06FF;
constexpr quint16 Arc = 0x0817;
constexpr quint16 Pie = 0x081A;
constexpr quint16 Chord = 0x0830;
constexpr quint16 BitBlt = 0x0922;
constexpr quint16 DibBitBlt = 0x0940;
constexpr quint16 ExtTextOut = 0x0A32;
constexpr quint16 StretchBlt = 0x0B23;
constexpr quint16 DibStretchBlt = 0x0B41;
constexpr quint16 SetDibToDev = 0x0D33;
constexpr quint16 StretchDib = 0x0F43;
}  // namespace fn

enum PenStyle : int {
    PenSolid = 0,
    PenDash = 1,
    PenDot = 2,
    PenDashDot = 3,
    PenDashDotDot = 4,
    PenNull = 5,
    PenInsideFrame = 6,
    PenStyleMask = 0x000F,
    PenEndCapSquare = 0x0100,
    PenEndCapFlat = 0x0200,
    PenEndCapMask = 0x0F00,
    PenJoinBevel = 0x1000,
    PenJoinMiter = 0x2000,
    PenJoinMask = 0xF000,
};

enum BrushStyle : int {
    BrushSolid = 0,
    BrushNull = 1,
    BrushHatched = 2,
    BrushPattern = 3,
    BrushDibPattern = 5,
    BrushDibPatternPt = 6,
};

enum HatchStyle : int {
    HatchHorizontal = 0,  // -----
    HatchVertical = 1,    // |||||
    HatchFDiagonal = 2,   // \\\\\ (down from left to right)
    HatchBDiagonal = 3,   // ///// (up from left to right)
    HatchCross = 4,       // +++++
    HatchDiagCross = 5,   // xxxxx
};

enum BkMode : int { Transparent = 1, Opaque = 2 };

enum PolyFillMode : int { Alternate = 1, Winding = 2 };

enum MapMode : int {
    MapText = 1,
    MapLoMetric = 2,
    MapHiMetric = 3,
    MapLoEnglish = 4,
    MapHiEnglish = 5,
    MapTwips = 6,
    MapIsotropic = 7,
    MapAnisotropic = 8,
};

enum TextAlign : int {
    AlignNoUpdateCP = 0,
    AlignUpdateCP = 1,
    AlignLeft = 0,
    AlignRight = 2,
    AlignCenter = 6,
    AlignHorizontalMask = 6,
    AlignTop = 0,
    AlignBottom = 8,
    AlignBaseline = 24,
    AlignVerticalMask = 24,
};

enum ExtTextOutOption : int {
    TextOpaque = 0x0002,
    TextClipped = 0x0004,
};

enum Rop2 : int {
    R2Black = 1,
    R2NotMergePen = 2,
    R2MaskNotPen = 3,
    R2NotCopyPen = 4,
    R2MaskPenNot = 5,
    R2Not = 6,
    R2XorPen = 7,
    R2NotMaskPen = 8,
    R2MaskPen = 9,
    R2NotXorPen = 10,
    R2Nop = 11,
    R2MergeNotPen = 12,
    R2CopyPen = 13,
    R2MergePenNot = 14,
    R2MergePen = 15,
    R2White = 16,
};

// Ternary raster operations used with bitmaps.
enum RasterOp : quint32 {
    SrcCopy = 0x00CC0020,
    SrcPaint = 0x00EE0086,
    SrcAnd = 0x008800C6,
    SrcInvert = 0x00660046,
    SrcErase = 0x00440328,
    NotSrcCopy = 0x00330008,
    NotSrcErase = 0x001100A6,
    MergeCopy = 0x00C000CA,
    MergePaint = 0x00BB0226,
    PatCopy = 0x00F00021,
    PatPaint = 0x00FB0A09,
    PatInvert = 0x005A0049,
    DstInvert = 0x00550009,
    Blackness = 0x00000042,
    Whiteness = 0x00FF0062,
};

enum ColorUsage : int { DibRgbColors = 0, DibPalColors = 1 };

}  // namespace wmf
