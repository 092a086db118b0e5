#pragma once
// Figures drawn in square units. A page drawing is stretched over a picture box of 8880 x 6240
// twips, a little wider than the drawing's own proportions, so a logical unit across looks longer
// than a logical unit down. A Figure corrects for that: one of its units looks equally long in
// both directions on the page, so circles stay round and equal lengths stay equal, which these
// illusions depend on.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <initializer_list>

#include "canvas.h"

namespace assets {

// Logical x units per logical y unit that look equally long on the page.
inline constexpr double kSquareX = (6240.0 / 4328.0) / (8880.0 / 5768.0);

class Figure {
public:
    // `centre` in logical units; `unit` is the logical height of one figure unit.
    Figure(Canvas& canvas, QPointF centre, double unit) : c_(canvas), centre_(centre), unit_(unit) {}

    // A figure of `width` x `height` units centred in `area` (logical), as large as it fits.
    static Figure fitted(Canvas& canvas, const QRectF& area, double width, double height);

    QPointF at(double x, double y) const { return at(QPointF(x, y)); }
    QPointF at(QPointF p) const { return centre_ + QPointF(p.x() * unit_ * kSquareX, p.y() * unit_); }
    QPolygonF map(const QPolygonF& points) const;
    double unit() const { return unit_; }
    // The same figure `factor` times as large, with the point `fixed` (in units) where it was.
    Figure scaled(double factor, QPointF fixed) const
    {
        return Figure(c_, at(fixed) - QPointF(fixed.x() * kSquareX, fixed.y()) * unit_ * factor, unit_ * factor);
    }
    Canvas& canvas() { return c_; }

    void line(QPointF a, QPointF b) { c_.line(at(a), at(b)); }
    void polyline(const QPolygonF& p) { c_.polyline(map(p)); }
    void polygon(const QPolygonF& p) { c_.polygon(map(p)); }
    void rect(const QRectF& r) { c_.rect(QRectF(at(r.topLeft()), at(r.bottomRight()))); }
    void circle(QPointF centre, double radius) { ellipse(centre, radius, radius); }
    void ellipse(QPointF centre, double rx, double ry)
    {
        c_.ellipse(QRectF(at(centre - QPointF(rx, ry)), at(centre + QPointF(rx, ry))));
    }
    // A picture stretched over a rectangle given in units.
    void image(const QRectF& r, const QImage& picture) { c_.image(QRectF(at(r.topLeft()), at(r.bottomRight())), picture); }
    // A straight bar of `thickness` units from a to b, filled with `color`.
    void bar(QPointF a, QPointF b, double thickness, const QColor& color);
    // A closed outline through `points`, `thickness` units wide with mitred corners, as one shape.
    void outline(const QPolygonF& points, double thickness, const QColor& color);
    // The lines of `path` (in units), `thickness` units wide, with mitred joins and flat ends,
    // filled as one shape: where lines meet or cross there is neither seam nor notch.
    void stroke(const QPainterPath& path, double thickness, const QColor& color);
    // An open line through `points`, as one shape.
    void polylineStroke(const QPolygonF& points, double thickness, const QColor& color);
    // A ring between two radii, filled with `color` (drawn as a polygon with a hole).
    void ring(QPointF centre, double inner, double outer, const QColor& color);

private:
    Canvas& c_;
    QPointF centre_;
    double unit_;
};

}  // namespace assets
