#include "canvas.h"

#include <QLineF>
#include <cmath>
#include <vector>

namespace assets {

QPoint toPoint(QPointF p) { return QPoint(int(std::lround(p.x())), int(std::lround(p.y()))); }

QRect toRect(const QRectF& r)
{
    const QPoint a = toPoint(r.topLeft());
    const QPoint b = toPoint(r.bottomRight());
    return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
}

namespace {

std::vector<QPoint> toPoints(const QPolygonF& polygon)
{
    std::vector<QPoint> out;
    out.reserve(size_t(polygon.size()));
    for (const QPointF& p : polygon)
        out.push_back(toPoint(p));
    return out;
}

}  // namespace

Canvas::Canvas(QRect boundingBox, QRect window) : writer_(boundingBox)
{
    setWindow(window);
    writer_.setBkMode(wmf::Transparent);
    writer_.setTextAlign(wmf::AlignBaseline | wmf::AlignLeft);
    writer_.setPolyFillMode(wmf::Winding);
}

void Canvas::setWindow(QRect window)
{
    writer_.setWindowOrg(window.topLeft());
    writer_.setWindowExt(window.size());
    window_ = window;
}

void Canvas::pen(const QColor& color, int width, int style)
{
    const PenKey key{color.rgb(), width, style};
    auto it = pens_.find(key);
    if (it == pens_.end())
        it = pens_.emplace(key, writer_.createPen(style, width, color)).first;
    if (it->second != currentPen_) {
        writer_.select(it->second);
        currentPen_ = it->second;
    }
}

void Canvas::noPen() { pen(Qt::black, 0, wmf::PenNull); }

void Canvas::selectBrushKey(const BrushKey& key)
{
    auto it = brushes_.find(key);
    if (it == brushes_.end()) {
        const auto [style, rgb, hatchStyle] = key;
        int slot = 0;
        if (style == wmf::BrushNull)
            slot = writer_.createNullBrush();
        else if (style == wmf::BrushHatched)
            slot = writer_.createHatchBrush(hatchStyle, QColor::fromRgb(rgb));
        else
            slot = writer_.createBrush(QColor::fromRgb(rgb));
        it = brushes_.emplace(key, slot).first;
    }
    if (it->second != currentBrush_) {
        writer_.select(it->second);
        currentBrush_ = it->second;
    }
}

void Canvas::brush(const QColor& color) { selectBrushKey({wmf::BrushSolid, color.rgb(), 0}); }
void Canvas::hatch(int hatchStyle, const QColor& color) { selectBrushKey({wmf::BrushHatched, color.rgb(), hatchStyle}); }
void Canvas::noBrush() { selectBrushKey({wmf::BrushNull, 0, 0}); }

void Canvas::line(QPointF a, QPointF b)
{
    writer_.moveTo(toPoint(a));
    writer_.lineTo(toPoint(b));
}

void Canvas::polyline(const QPolygonF& points)
{
    const auto pts = toPoints(points);
    writer_.polyline(pts);
}

void Canvas::polygon(const QPolygonF& points)
{
    const auto pts = toPoints(points);
    writer_.polygon(pts);
}

void Canvas::evenOddShape(const QList<QPolygonF>& outlines)
{
    std::vector<QPolygon> polygons;
    for (const QPolygonF& outline : outlines) {
        QPolygon p;
        for (const QPointF& point : outline)
            p << toPoint(point);
        if (p.size() >= 3)
            polygons.push_back(p);
    }
    if (polygons.empty())
        return;
    writer_.setPolyFillMode(wmf::Alternate);
    writer_.polyPolygon(polygons);
    writer_.setPolyFillMode(wmf::Winding);
}

void Canvas::rect(const QRectF& r) { writer_.rectangle(toRect(r)); }
void Canvas::ellipse(const QRectF& r) { writer_.ellipse(toRect(r)); }

void Canvas::circle(QPointF centre, double radius)
{
    ellipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

void Canvas::pie(const QRectF& r, QPointF start, QPointF end) { writer_.pie(toRect(r), toPoint(start), toPoint(end)); }

void Canvas::bar(QPointF a, QPointF b, double thickness, const QColor& color)
{
    const QLineF l(a, b);
    if (l.length() <= 0)
        return;
    const QPointF n = QPointF(-l.dy(), l.dx()) / l.length() * (thickness / 2);
    fillOnly(color);
    polygon(QPolygonF({a + n, b + n, b - n, a - n}));
}

void Canvas::image(const QRectF& dest, const QImage& picture)
{
    writer_.stretchDIBits(toRect(dest), picture.convertToFormat(QImage::Format_RGB32));
}

void Canvas::selectFont(const TextStyle& style)
{
    const FontKey key{QString::fromLatin1(style.face), style.height, style.weight, style.italic};
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        wmf::Font font;
        font.face = QString::fromLatin1(style.face);
        font.height = -std::abs(style.height);
        font.weight = style.weight;
        font.italic = style.italic;
        font.outPrecision = 4;   // TrueType
        font.quality = 2;        // proof
        font.pitchAndFamily = font.face.contains(QLatin1String("Times")) ? 0x12 : 0x22;  // roman / swiss
        it = fonts_.emplace(key, writer_.createFont(font)).first;
    }
    if (it->second != currentFont_) {
        writer_.select(it->second);
        currentFont_ = it->second;
    }
}

void Canvas::selectTextColor(const QColor& color)
{
    if (!textColorSet_ || textColor_ != color.rgb()) {
        writer_.setTextColor(color);
        textColor_ = color.rgb();
        textColorSet_ = true;
    }
}

void Canvas::text(QPointF baseline, const QString& text, const TextStyle& style)
{
    selectFont(style);
    selectTextColor(style.color);
    writer_.textOut(toPoint(baseline), text);
}

void Canvas::textCentred(QPointF baseline, const QString& s, const TextStyle& style)
{
    text(baseline - QPointF(textWidth(style, s) / 2, 0), s, style);
}

void Canvas::textRight(QPointF baseline, const QString& s, const TextStyle& style)
{
    text(baseline - QPointF(textWidth(style, s), 0), s, style);
}

WrappedText Canvas::textBlock(const QString& s, const TextStyle& style, QPointF topLeft, double width)
{
    WrappedText wrapped = wrapText(s, style, topLeft, width);
    auto write = [&](const TextRun& run, double baseline) {
        TextStyle runStyle = style;
        runStyle.italic = run.italic;
        text(QPointF(run.x, baseline), run.text, runStyle);
    };
    for (const TextLine& line : wrapped.lines) {
        if (line.runs.size() == 1)
            write(line.runs[0], line.baseline.y());
        if (line.runs.size() < 2)
            continue;
        // A line of several runs is written at the current position, each run starting where the
        // one before ends as the player draws it: a drawing stretched wider than its logical
        // window draws text narrower than it measures, and runs placed by their measured x would
        // part. Each record still carries its measured position.
        writer_.moveTo(toPoint(QPointF(line.runs[0].x, line.baseline.y())));
        writer_.setTextAlign(wmf::AlignBaseline | wmf::AlignLeft | wmf::AlignUpdateCP);
        for (const TextRun& run : line.runs)
            write(run, line.baseline.y());
        writer_.setTextAlign(wmf::AlignBaseline | wmf::AlignLeft);
    }
    return wrapped;
}

}  // namespace assets
