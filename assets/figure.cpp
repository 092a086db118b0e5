#include "figure.h"

#include <QLineF>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace assets {

Figure Figure::fitted(Canvas& canvas, const QRectF& area, double width, double height)
{
    const double unit = std::min(area.height() / height, area.width() / (width * kSquareX));
    return Figure(canvas, area.center(), unit);
}

QPolygonF Figure::map(const QPolygonF& points) const
{
    QPolygonF out;
    out.reserve(points.size());
    for (const QPointF& p : points)
        out << at(p);
    return out;
}

void Figure::bar(QPointF a, QPointF b, double thickness, const QColor& color)
{
    const QLineF l(a, b);
    if (l.length() <= 0)
        return;
    const QPointF n = QPointF(-l.dy(), l.dx()) / l.length() * (thickness / 2);
    c_.fillOnly(color);
    polygon(QPolygonF({a + n, b + n, b - n, a - n}));
}

void Figure::outline(const QPolygonF& points, double thickness, const QColor& color)
{
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    stroke(path, thickness, color);
}

void Figure::polylineStroke(const QPolygonF& points, double thickness, const QColor& color)
{
    QPainterPath path;
    path.addPolygon(points);
    stroke(path, thickness, color);
}

void Figure::stroke(const QPainterPath& path, double thickness, const QColor& color)
{
    // Stroked in square units scaled to logical size, so that curves are flattened finely and the
    // line is equally thick in every direction once the x axis is stretched.
    QPainterPathStroker stroker;
    stroker.setWidth(thickness * unit_);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(6);
    stroker.setCapStyle(Qt::FlatCap);
    const QPainterPath scaled = QTransform::fromScale(unit_, unit_).map(path);
    const QPainterPath shape = stroker.createStroke(scaled).simplified();
    QList<QPolygonF> outlines;
    for (const QPolygonF& polygon : shape.toSubpathPolygons()) {
        QPolygonF mapped;
        for (const QPointF& p : polygon)
            mapped << centre_ + QPointF(p.x() * kSquareX, p.y());
        outlines << mapped;
    }
    c_.fillOnly(color);
    c_.evenOddShape(outlines);
}

void Figure::ring(QPointF centre, double inner, double outer, const QColor& color)
{
    // Outer circle one way, inner circle the other: with winding fill the hole stays empty.
    const int steps = 96;
    QPolygonF outline;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        outline << centre + QPointF(std::cos(a), std::sin(a)) * outer;
    }
    for (int i = steps; i >= 0; --i) {
        const double a = 2 * M_PI * i / steps;
        outline << centre + QPointF(std::cos(a), std::sin(a)) * inner;
    }
    c_.fillOnly(color);
    polygon(outline);
}

}  // namespace assets
