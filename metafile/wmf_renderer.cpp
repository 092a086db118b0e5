// Drawing: replays the command list with a QPainter, keeping the state a metafile player keeps.

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <cmath>
#include <optional>

#include "wmf.h"
#include "wmf_commands.h"
#include "wmf_fonts.h"
#include "wmf_mapping.h"
#include "wmf_slots.h"
#include "wmf_text.h"

namespace wmf {
namespace {

constexpr int MaxSaveDepth = 1000;

struct Region {
    std::vector<Box> rects;
};
struct Palette {};
using Object = std::variant<std::monostate, Pen, Brush, Font, Palette, Region>;

// Everything SaveDC keeps.
struct DcState {
    Mapping mapping;
    Pen pen;
    Brush brush;
    Font font;
    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    int bkMode = Opaque;
    int textAlign = AlignTop | AlignLeft;
    int polyFillMode = Alternate;
    int rop2 = R2CopyPen;
    int charExtra = 0;
    QPointF position;              // current position, logical units
    std::optional<QRegion> clip;   // in target units; none: the whole target
};

QPainter::CompositionMode rop2Mode(int rop2) {
    switch (rop2) {
    case R2NotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case R2NotCopyPen: return QPainter::RasterOp_NotSource;
    case R2MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case R2Not: return QPainter::RasterOp_NotDestination;
    case R2XorPen: return QPainter::RasterOp_SourceXorDestination;
    case R2NotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2MaskPen: return QPainter::RasterOp_SourceAndDestination;
    case R2NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case R2MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case R2MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case R2MergePen: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;  // copy pen, black, white
    }
}

// The raster operations of bitmaps and pattern blits: how source (or pattern) meets the destination.
struct BlitMode {
    enum Source { Bitmap, Pattern, Black, White, None } source = Bitmap;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
};

BlitMode blitMode(quint32 rop) {
    switch (rop) {
    case SrcCopy: return {};
    case SrcAnd: return {BlitMode::Bitmap, QPainter::RasterOp_SourceAndDestination};
    case SrcPaint: return {BlitMode::Bitmap, QPainter::RasterOp_SourceOrDestination};
    case SrcInvert: return {BlitMode::Bitmap, QPainter::RasterOp_SourceXorDestination};
    case SrcErase: return {BlitMode::Bitmap, QPainter::RasterOp_SourceAndNotDestination};
    case NotSrcCopy: return {BlitMode::Bitmap, QPainter::RasterOp_NotSource};
    case NotSrcErase: return {BlitMode::Bitmap, QPainter::RasterOp_NotSourceAndNotDestination};
    case MergePaint: return {BlitMode::Bitmap, QPainter::RasterOp_NotSourceOrDestination};
    case PatCopy: return {BlitMode::Pattern, QPainter::CompositionMode_SourceOver};
    case PatInvert: return {BlitMode::Pattern, QPainter::RasterOp_SourceXorDestination};
    case DstInvert: return {BlitMode::White, QPainter::RasterOp_SourceXorDestination};
    case Blackness: return {BlitMode::Black, QPainter::CompositionMode_SourceOver};
    case Whiteness: return {BlitMode::White, QPainter::CompositionMode_SourceOver};
    case 0x00AA0029: return {BlitMode::None, QPainter::CompositionMode_SourceOver};  // destination unchanged
    default: return {};
    }
}

bool isRasterOp(QPainter::CompositionMode m) { return m >= QPainter::RasterOp_SourceOrDestination; }

// Dash patterns of one-pixel pens, in pen widths, close to those of the system.
QList<qreal> dashes(int style) {
    switch (style) {
    case PenDash: return {18, 6};
    case PenDot: return {3, 3};
    case PenDashDot: return {9, 6, 3, 6};
    case PenDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

class Playback {
public:
    Playback(const Document& doc, QPainter& painter, const QRectF& target)
        : doc_(doc), painter_(painter), target_(target) {
        const Box& b = doc.header().boundingBox;
        state_.mapping = Mapping(QRect(b.left, b.top, b.right - b.left, b.bottom - b.top), doc.header().unitsPerInch, target);
        objects_.resize(size_t(doc.header().objectCount));
        allocator_ = SlotAllocator(doc.header().objectCount);
        targetClip_ = QRegion(target.toAlignedRect());
        if (painter.hasClipping()) targetClip_ &= painter.clipRegion();
        // Em size of a font of height 0: 12 points.
        defaultEm_ = 12.0 / 72.0 * doc.header().unitsPerInch * std::abs(target.height() / std::max(1, b.bottom - b.top));
    }

    void run() {
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter_.setBrushOrigin(target_.topLeft());
        applyClip();
        applyBackground();
        for (const Command& c : doc_.commands()) std::visit(*this, c);
    }

    // Mapping.
    void operator()(const cmd::SetMapMode& c) { state_.mapping.setMapMode(c.mode); }
    void operator()(const cmd::SetWindowOrg& c) { state_.mapping.setWindowOrg(c.origin); }
    void operator()(const cmd::SetWindowExt& c) { state_.mapping.setWindowExt(c.extent); }
    void operator()(const cmd::SetViewportOrg& c) { state_.mapping.setViewportOrg(c.origin); }
    void operator()(const cmd::SetViewportExt& c) { state_.mapping.setViewportExt(c.extent); }
    void operator()(const cmd::OffsetWindowOrg& c) { state_.mapping.offsetWindowOrg(c.delta); }
    void operator()(const cmd::OffsetViewportOrg& c) { state_.mapping.offsetViewportOrg(c.delta); }
    void operator()(const cmd::ScaleWindowExt& c) { state_.mapping.scaleWindowExt(c.xNum, c.xDenom, c.yNum, c.yDenom); }
    void operator()(const cmd::ScaleViewportExt& c) { state_.mapping.scaleViewportExt(c.xNum, c.xDenom, c.yNum, c.yDenom); }

    void operator()(const cmd::SaveDC&) {
        if (saved_.size() < MaxSaveDepth) saved_.push_back(state_);
    }
    void operator()(const cmd::RestoreDC& c) {
        const qsizetype level = c.which < 0 ? qsizetype(saved_.size()) + c.which + 1 : c.which;  // 1-based
        if (c.which == 0 || level < 1 || level > qsizetype(saved_.size())) return;
        state_ = saved_[size_t(level - 1)];
        saved_.resize(size_t(level - 1));
        applyClip();
        applyBackground();
    }

    // Objects.
    void operator()(const cmd::CreatePen& c) { create(c.pen); }
    void operator()(const cmd::CreateBrush& c) { create(c.brush); }
    void operator()(const cmd::CreateFont& c) { create(c.font); }
    void operator()(const cmd::CreatePalette&) { create(Palette{}); }
    void operator()(const cmd::CreateRegion& c) { create(Region{c.rects}); }
    void operator()(const cmd::CreateOther&) { create(Palette{}); }
    void operator()(const cmd::SelectPalette&) {}
    void operator()(const cmd::SelectObject& c) {
        const Object* o = object(c.index);
        if (!o) return;
        if (auto* pen = std::get_if<Pen>(o)) state_.pen = *pen;
        else if (auto* brush = std::get_if<Brush>(o)) state_.brush = *brush;
        else if (auto* font = std::get_if<Font>(o)) state_.font = *font;
        else if (auto* region = std::get_if<Region>(o)) setClip(regionOf(*region));
    }
    void operator()(const cmd::DeleteObject& c) {
        if (c.index < 0 || size_t(c.index) >= objects_.size() || std::holds_alternative<std::monostate>(objects_[size_t(c.index)]))
            return;
        objects_[size_t(c.index)] = std::monostate{};
        allocator_.release(c.index);
    }

    // Attributes.
    void operator()(const cmd::SetTextColor& c) { state_.textColor = c.color; }
    void operator()(const cmd::SetBkColor& c) { state_.bkColor = c.color; applyBackground(); }
    void operator()(const cmd::SetBkMode& c) { state_.bkMode = c.mode; applyBackground(); }
    void operator()(const cmd::SetTextAlign& c) { state_.textAlign = c.flags; }
    void operator()(const cmd::SetPolyFillMode& c) { state_.polyFillMode = c.mode; }
    void operator()(const cmd::SetROP2& c) { state_.rop2 = c.mode; }
    void operator()(const cmd::SetTextCharExtra& c) { state_.charExtra = c.extra; }

    // Clipping.
    void operator()(const cmd::IntersectClipRect& c) { setClip(currentClip() & deviceRect(c.box)); }
    void operator()(const cmd::ExcludeClipRect& c) { setClip(currentClip() - deviceRect(c.box)); }
    void operator()(const cmd::OffsetClipRgn& c) {
        if (!state_.clip) return;
        const QPointF d(c.delta.x() * state_.mapping.scaleX(), c.delta.y() * state_.mapping.scaleY());
        setClip(state_.clip->translated(d.toPoint()));
    }
    void operator()(const cmd::SelectClipRegion& c) {
        const Object* o = object(c.index);
        if (const Region* r = o ? std::get_if<Region>(o) : nullptr)
            setClip(regionOf(*r));
        else
            setClip(std::nullopt);
    }

    // Lines and shapes.
    void operator()(const cmd::MoveTo& c) { state_.position = c.point; }
    void operator()(const cmd::LineTo& c) {
        const QLineF line(map(state_.position), map(c.point));
        shape(true, false, [&] { painter_.drawLine(line); });
        state_.position = c.point;
    }
    void operator()(const cmd::Polyline& c) {
        if (c.points.size() < 2) return;
        const QPolygonF points = mapPolygon(c.points);
        shape(true, false, [&] { painter_.drawPolyline(points); });
    }
    void operator()(const cmd::Polygon& c) {
        if (c.points.size() < 2) return;
        const QPolygonF points = mapPolygon(c.points);
        shape(true, true, [&] { painter_.drawPolygon(points, fillRule()); });
    }
    void operator()(const cmd::PolyPolygon& c) {
        QPainterPath path;
        path.setFillRule(fillRule());
        for (const QPolygon& p : c.polygons) {
            if (p.size() < 2) continue;
            QPolygonF mapped = mapPolygon(p);
            if (mapped.first() != mapped.last()) mapped << mapped.first();
            path.addPolygon(mapped);
        }
        shape(true, true, [&] { painter_.drawPath(path); });
    }
    void operator()(const cmd::Rectangle& c) {
        const QRectF r = map(c.box);
        shape(true, true, [&] { painter_.drawRect(r); });
    }
    void operator()(const cmd::RoundRect& c) {
        const double rx = std::abs(c.corner.width() * state_.mapping.scaleX()) / 2;
        const double ry = std::abs(c.corner.height() * state_.mapping.scaleY()) / 2;
        const QRectF r = map(c.box);
        shape(true, true, [&] { painter_.drawRoundedRect(r, rx, ry, Qt::AbsoluteSize); });
    }
    void operator()(const cmd::Ellipse& c) {
        const QRectF r = map(c.box);
        shape(true, true, [&] { painter_.drawEllipse(r); });
    }
    void operator()(const cmd::Arc& c) { drawArc(c.box, c.start, c.end, ArcKind::Open); }
    void operator()(const cmd::Pie& c) { drawArc(c.box, c.start, c.end, ArcKind::Pie); }
    void operator()(const cmd::Chord& c) { drawArc(c.box, c.start, c.end, ArcKind::Chord); }
    void operator()(const cmd::SetPixel& c) {
        const QPointF p = map(c.point);
        const double w = std::max(1.0, std::abs(state_.mapping.scaleX()));
        const double h = std::max(1.0, std::abs(state_.mapping.scaleY()));
        painter_.fillRect(QRectF(p.x(), p.y(), w, h), c.color);
    }

    // Regions.
    void operator()(const cmd::FillRegion& c) {
        const Region* r = regionAt(c.region);
        if (!r) return;
        const Brush* b = c.brush < 0 ? &state_.brush : brushAt(c.brush);
        if (b) fillRegion(regionOf(*r), *b, QPainter::CompositionMode_SourceOver);
    }
    void operator()(const cmd::FrameRegion& c) {
        const Region* r = regionAt(c.region);
        const Brush* b = brushAt(c.brush);
        if (!r || !b) return;
        const QRegion inside = regionOf(*r);
        const int w = std::max(1, int(std::lround(std::abs(c.size.width() * state_.mapping.scaleX()))));
        const int h = std::max(1, int(std::lround(std::abs(c.size.height() * state_.mapping.scaleY()))));
        const QRegion core = inside & inside.translated(w, 0) & inside.translated(-w, 0) & inside.translated(0, h) &
                             inside.translated(0, -h);
        fillRegion(inside - core, *b, QPainter::CompositionMode_SourceOver);
    }
    void operator()(const cmd::InvertRegion& c) {
        if (const Region* r = regionAt(c.region)) {
            Brush white;
            white.color = Qt::white;
            fillRegion(regionOf(*r), white, QPainter::RasterOp_SourceXorDestination);
        }
    }

    // Text.
    void operator()(const cmd::TextOut& c) { drawText(c.point, c.text, 0, Box{}, {}); }
    void operator()(const cmd::ExtTextOut& c) { drawText(c.point, c.text, c.options, c.rect, c.dx); }

    // Bitmaps.
    void operator()(const cmd::Bitmap& c) { drawBitmap(c); }
    void operator()(const cmd::PatBlt& c) {
        const BlitMode m = blitMode(c.rop);
        const QRectF r = mapArea(c.dest);
        fillBlit(r, m);
    }

private:
    enum class ArcKind { Open, Pie, Chord };

    QPointF map(QPointF p) const { return state_.mapping.map(p); }
    QPointF map(QPoint p) const { return state_.mapping.map(p); }
    QRectF map(const Box& b) const { return state_.mapping.map(b); }
    QRectF mapArea(const Area& a) const {
        return QRectF(map(QPoint(a.x, a.y)), map(QPoint(a.x + a.width, a.y + a.height))).normalized();
    }
    QPolygonF mapPolygon(const QPolygon& p) const {
        QPolygonF out(p.size());
        for (qsizetype i = 0; i < p.size(); ++i) out[i] = map(p[i]);
        return out;
    }
    Qt::FillRule fillRule() const { return state_.polyFillMode == Winding ? Qt::WindingFill : Qt::OddEvenFill; }

    template <typename T>
    void create(T value) {
        if (const std::optional<int> slot = allocator_.take()) objects_[size_t(*slot)] = std::move(value);
    }
    const Object* object(int index) const {
        if (index < 0 || size_t(index) >= objects_.size()) return nullptr;
        return &objects_[size_t(index)];
    }
    const Region* regionAt(int index) const {
        const Object* o = object(index);
        return o ? std::get_if<Region>(o) : nullptr;
    }
    const Brush* brushAt(int index) const {
        const Object* o = object(index);
        return o ? std::get_if<Brush>(o) : nullptr;
    }

    // Clip regions live in target units, rounded to whole pixels.
    QRect deviceRect(const Box& b) const {
        const QRectF r = map(b);
        return QRect(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
                     QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1));
    }
    QRegion regionOf(const Region& r) const {
        QRegion out;
        for (const Box& b : r.rects) out += deviceRect(b);
        return out;
    }
    QRegion currentClip() const { return state_.clip ? *state_.clip : targetClip_; }
    void setClip(std::optional<QRegion> clip) {
        state_.clip = std::move(clip);
        applyClip();
    }
    void applyClip() { painter_.setClipRegion(state_.clip ? (*state_.clip & targetClip_) : targetClip_); }
    void applyBackground() {
        painter_.setBackgroundMode(state_.bkMode == Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
        painter_.setBackground(state_.bkColor);
    }

    QPen makePen() const {
        const Pen& p = state_.pen;
        const int style = p.style & PenStyleMask;
        if (style == PenNull) return Qt::NoPen;
        QColor color = p.color;
        if (state_.rop2 == R2Black) color = Qt::black;
        if (state_.rop2 == R2White) color = Qt::white;
        // Pens thinner than a pixel and a half are drawn one pixel wide, as the system rounds them;
        // that also takes the fast path for one-pixel lines.
        const double width = p.width == 0 ? 0.0 : std::abs(p.width * state_.mapping.scaleX());
        QPen pen(color, width < 1.5 ? 0.0 : std::min(width, 1e5));
        if (style >= PenDash && style <= PenDashDotDot && std::abs(p.width) <= 1) pen.setDashPattern(dashes(style));
        // Below four pixels round ends and joins look like square ones and cost far more to draw.
        const bool thin = width < 4;
        switch (p.style & PenEndCapMask) {
        case PenEndCapSquare: pen.setCapStyle(Qt::SquareCap); break;
        case PenEndCapFlat: pen.setCapStyle(Qt::FlatCap); break;
        default: pen.setCapStyle(thin ? Qt::SquareCap : Qt::RoundCap); break;
        }
        switch (p.style & PenJoinMask) {
        case PenJoinBevel: pen.setJoinStyle(Qt::BevelJoin); break;
        case PenJoinMiter: pen.setJoinStyle(Qt::MiterJoin); break;
        default: pen.setJoinStyle(thin ? Qt::MiterJoin : Qt::RoundJoin); break;
        }
        return pen;
    }

    QBrush makeBrush(const Brush& b) const {
        QColor color = b.color;
        if (state_.rop2 == R2Black) color = Qt::black;
        if (state_.rop2 == R2White) color = Qt::white;
        switch (b.style) {
        case BrushNull: return Qt::NoBrush;
        case BrushHatched: {
            static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                         Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            return QBrush(color, b.hatch >= 0 && b.hatch < 6 ? hatches[b.hatch] : Qt::HorPattern);
        }
        case BrushPattern:
        case BrushDibPattern:
        case BrushDibPatternPt:
            if (b.pattern.isNull()) return QBrush(color);
            if (b.monochromePattern) {
                // Monochrome patterns: black takes the text colour, white the background colour.
                QImage tinted = b.pattern.convertToFormat(QImage::Format_RGB32);
                const QRgb fg = state_.textColor.rgb(), bg = state_.bkColor.rgb();
                for (int y = 0; y < tinted.height(); ++y) {
                    auto* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
                    for (int x = 0; x < tinted.width(); ++x) line[x] = qGray(line[x]) < 128 ? fg : bg;
                }
                return QBrush(tinted);
            }
            return QBrush(b.pattern);
        default: return QBrush(color);
        }
    }

    // Draws a shape with the current pen and brush (either may be left out) and the raster mode.
    // Hatched and pattern fills are drawn without anti-aliasing, as the system draws them, and much
    // faster; the outline is drawn separately, anti-aliased.
    template <typename Draw>
    void shape(bool usePen, bool useBrush, Draw&& draw) {
        if (state_.rop2 == R2Nop) return;
        const QPen pen = usePen ? makePen() : QPen(Qt::NoPen);
        QBrush brush = useBrush ? makeBrush(state_.brush) : QBrush(Qt::NoBrush);
        if (pen.style() == Qt::NoPen && brush.style() == Qt::NoBrush) return;
        const QPainter::CompositionMode mode = rop2Mode(state_.rop2);
        const bool raster = mode != QPainter::CompositionMode_SourceOver;
        painter_.setRenderHint(QPainter::Antialiasing, !raster);  // raster modes combine whole pixels
        if (raster) painter_.setCompositionMode(mode);
        const bool patterned = brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush;
        if (patterned && !raster) {
            painter_.setRenderHint(QPainter::Antialiasing, false);
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(brush);
            draw();
            painter_.setRenderHint(QPainter::Antialiasing, true);
            brush = Qt::NoBrush;
        }
        if (pen.style() != Qt::NoPen || brush.style() != Qt::NoBrush) {
            painter_.setPen(pen);
            painter_.setBrush(brush);
            draw();
        }
        if (raster) {
            painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter_.setRenderHint(QPainter::Antialiasing, true);
        }
    }

    void drawArc(const Box& box, QPoint start, QPoint end, ArcKind kind) {
        const QRectF r = map(box);
        if (r.width() <= 0 || r.height() <= 0) return;
        const QPointF c = r.center();
        const double rx = r.width() / 2, ry = r.height() / 2;
        // The radial through each point meets the ellipse at this parametric angle (degrees, counter-clockwise).
        auto angle = [&](QPoint p) {
            const QPointF d = map(p) - c;
            return std::atan2(-d.y() / ry, d.x() / rx) * 180.0 / M_PI;
        };
        const double a0 = angle(start);
        double sweep = angle(end) - a0;
        while (sweep <= 0) sweep += 360;
        // Arcs run counter-clockwise as seen on the target; a mirrored mapping turns them round.
        const bool mirrored = (state_.mapping.scaleX() < 0) != (state_.mapping.scaleY() < 0);
        double from = a0;
        if (mirrored) sweep = -(360 - sweep);
        QPainterPath path;
        if (kind == ArcKind::Pie) {
            path.moveTo(c);
            path.arcTo(r, from, sweep);
            path.closeSubpath();
        } else {
            path.arcMoveTo(r, from);
            path.arcTo(r, from, sweep);
            if (kind == ArcKind::Chord) path.closeSubpath();
        }
        shape(true, kind != ArcKind::Open, [&] { painter_.drawPath(path); });
    }

    void fillRegion(const QRegion& region, const Brush& brush, QPainter::CompositionMode mode) {
        if (region.isEmpty()) return;
        QPainterPath path;
        path.addRegion(region);
        painter_.setCompositionMode(mode);
        painter_.fillPath(path, makeBrush(brush));
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    void fillBlit(const QRectF& r, const BlitMode& m) {
        if (m.source == BlitMode::None || r.isEmpty()) return;
        QBrush brush = m.source == BlitMode::Pattern ? makeBrush(state_.brush)
                       : m.source == BlitMode::Black ? QBrush(Qt::black)
                                                     : QBrush(Qt::white);
        if (brush.style() == Qt::NoBrush) return;
        painter_.setCompositionMode(m.mode);
        painter_.fillRect(r, brush);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    void drawBitmap(const cmd::Bitmap& c) {
        const BlitMode m = blitMode(c.rop);
        const QPointF p1 = map(QPoint(c.dest.x, c.dest.y));
        const QPointF p2 = map(QPoint(c.dest.x + c.dest.width, c.dest.y + c.dest.height));
        const QRectF dest = QRectF(p1, p2).normalized();
        if (m.source != BlitMode::Bitmap) {
            fillBlit(dest, m);
            return;
        }
        if (dest.isEmpty() || c.image.isNull()) return;
        // Source rectangle within the image; mirroring where source and destination directions differ.
        QRectF src = QRectF(c.source.x, c.source.y, c.source.width, c.source.height);
        const bool flipX = (p2.x() < p1.x()) != (src.width() < 0);
        const bool flipY = (p2.y() < p1.y()) != (src.height() < 0);
        src = src.normalized();
        const QRectF clipped = src & QRectF(c.image.rect());
        if (clipped.isEmpty()) return;
        // Shrink the destination by the part of the source that lies outside the image.
        QRectF target = dest;
        if (clipped != src) {
            const double kx = dest.width() / src.width(), ky = dest.height() / src.height();
            const double left = flipX ? src.right() - clipped.right() : clipped.left() - src.left();
            const double top = flipY ? src.bottom() - clipped.bottom() : clipped.top() - src.top();
            target = QRectF(dest.left() + left * kx, dest.top() + top * ky, clipped.width() * kx, clipped.height() * ky);
        }
        QImage image = c.image;
        QRectF from = clipped;
        const QTransform& t = painter_.transform();
        const double shrinkX = clipped.width() / (target.width() * std::max(1e-9, std::hypot(t.m11(), t.m12())));
        const double shrinkY = clipped.height() / (target.height() * std::max(1e-9, std::hypot(t.m21(), t.m22())));
        if (shrinkX > 2 || shrinkY > 2) {
            // Large reductions: average the pixels first rather than sample them.
            const QRect part = clipped.toAlignedRect() & c.image.rect();
            const QSize size(std::max(1, int(std::ceil(part.width() / shrinkX))), std::max(1, int(std::ceil(part.height() / shrinkY))));
            image = c.image.copy(part).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            from = QRectF(0, 0, image.width(), image.height());
        }
        if (isRasterOp(m.mode)) painter_.setCompositionMode(m.mode);
        if (flipX || flipY) {
            painter_.save();
            painter_.translate(target.center());
            painter_.scale(flipX ? -1 : 1, flipY ? -1 : 1);
            painter_.drawImage(QRectF(-target.width() / 2, -target.height() / 2, target.width(), target.height()), image, from);
            painter_.restore();
        } else {
            painter_.drawImage(target, image, from);
        }
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    void drawText(QPoint point, const QByteArray& bytes, int options, const Box& rect, const std::vector<int>& dx) {
        const Mapping& mp = state_.mapping;
        const QString text = decodeText(bytes, state_.font.charset);
        if (!fontCache_ || fontCache_->font != state_.font || fontCache_->sx != mp.scaleX() || fontCache_->sy != mp.scaleY()) {
            const QFont f = makeFont(state_.font, mp.scaleX(), mp.scaleY(), defaultEm_, painter_.device());
            fontCache_.emplace(CachedFont{state_.font, mp.scaleX(), mp.scaleY(), f, QFontMetricsF(f, painter_.device())});
        }
        const QFont& font = fontCache_->qfont;
        const QFontMetricsF& metrics = fontCache_->metrics;

        const bool updateCp = state_.textAlign & AlignUpdateCP;
        const QPointF ref = map(updateCp ? state_.position : QPointF(point));
        const double sx = std::abs(mp.scaleX());
        const double extra = state_.charExtra * sx;

        // Advance of each character on the target, when spacing is given; else the string's width.
        const bool spaced = !dx.empty() || state_.charExtra != 0;
        std::vector<double> advances;
        double width = 0;
        if (spaced) {
            advances.resize(size_t(text.size()));
            for (qsizetype i = 0; i < text.size(); ++i) {
                const double a = size_t(i) < dx.size() ? dx[size_t(i)] * sx : metrics.horizontalAdvance(text.at(i)) + extra;
                advances[size_t(i)] = a;
                width += a;
            }
        } else {
            width = metrics.horizontalAdvance(text);
        }
        double x0 = 0;
        switch (state_.textAlign & AlignHorizontalMask) {
        case AlignRight: x0 = -width; break;
        case AlignCenter: x0 = -width / 2; break;
        default: break;
        }
        double baseline = 0;
        switch (state_.textAlign & AlignVerticalMask) {
        case AlignBaseline: break;
        case AlignBottom: baseline = -metrics.descent(); break;
        default: baseline = metrics.ascent(); break;
        }

        painter_.save();
        if (options & TextOpaque) {
            painter_.fillRect(map(rect), state_.bkColor);
        }
        if (options & TextClipped) painter_.setClipRect(map(rect), Qt::IntersectClip);
        painter_.translate(ref);
        const double angle = state_.font.escapement / 10.0;
        if (angle != 0) painter_.rotate(-angle);
        if (state_.bkMode == Opaque && !(options & TextOpaque) && width > 0)
            painter_.fillRect(QRectF(x0, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                              state_.bkColor);
        painter_.setFont(font);
        painter_.setPen(state_.textColor);
        if (!spaced) {
            painter_.drawText(QPointF(x0, baseline), text);
        } else {
            double x = x0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                painter_.drawText(QPointF(x, baseline), QString(text.at(i)));
                x += advances[size_t(i)];
            }
        }
        painter_.restore();  // brings back the clip and the background too

        if (updateCp) {
            double move = 0;
            if ((state_.textAlign & AlignHorizontalMask) == AlignLeft) move = width;
            else if ((state_.textAlign & AlignHorizontalMask) == AlignRight) move = -width;
            const double rad = angle * M_PI / 180.0;
            state_.position = mp.unmap(ref + QPointF(move * std::cos(rad), -move * std::sin(rad)));
        }
    }

    // The last font made, with its metrics: text usually comes in runs of one font.
    struct CachedFont {
        Font font;
        double sx, sy;
        QFont qfont;
        QFontMetricsF metrics;
    };

    const Document& doc_;
    QPainter& painter_;
    std::optional<CachedFont> fontCache_;
    QRectF target_;
    QRegion targetClip_;
    double defaultEm_ = 16;
    DcState state_;
    std::vector<DcState> saved_;
    std::vector<Object> objects_;
    SlotAllocator allocator_;
};

}  // namespace

void render(const Document& doc, QPainter& painter, const QRectF& target) {
    if (target.isEmpty()) return;
    painter.save();
    Playback(doc, painter, target).run();
    painter.restore();
}

}  // namespace wmf
