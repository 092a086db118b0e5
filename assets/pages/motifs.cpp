#include "motifs.h"

#include <QLineF>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace assets::motif {

void mullerLyer(Figure& f, QPointF left, double length, double fin, double angleDegrees, bool outward,
                double thickness, const QColor& colour)
{
    const double a = angleDegrees * M_PI / 180;
    const double dx = fin * std::cos(a), dy = fin * std::sin(a);
    const double sign = outward ? -1 : 1;  // outward fins point away from the shaft
    // Each pair of fins is one mitred stroke. Its joint lies inside the shaft's end by half the
    // stroke over the sine of the fin angle, so that the arrowhead's point and the notch between
    // open fins both fall exactly on the end: the two kinds of figure measure the same on the page.
    const QPointF inset(thickness / 2 / std::sin(a), 0);
    const QPointF start = left + inset, end = left + QPointF(length, 0) - inset;
    f.bar(start, end, thickness, colour);
    for (const auto& [joint, out] : {std::pair(start, sign), std::pair(end, -sign)})
        f.polylineStroke(QPolygonF({joint + QPointF(out * dx, -dy), joint, joint + QPointF(out * dx, dy)}), thickness,
                         colour);
}

void ebbinghaus(Figure& f, QPointF centre, double centreRadius, int count, double ring, double distance,
                const QColor& middle, const QColor& around)
{
    f.canvas().fillOnly(middle);
    f.circle(centre, centreRadius);
    f.canvas().fillOnly(around);
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count + M_PI / 2;
        f.circle(centre + QPointF(std::cos(a), std::sin(a)) * distance, ring);
    }
}

void cafeWall(Figure& f, const QRectF& units, int rows, int tilesPerRow, double mortar, const QColor& mortarColour,
              double shift, bool framed)
{
    // A frame lies outside the field of tiles, so that every course starts and ends on a whole or
    // a half tile, never on a sliver the frame leaves of one.
    const double left = units.left() + (framed ? mortar : 0), right = units.right() - (framed ? mortar : 0);
    const double tile = (right - left) / tilesPerRow;
    const double reach = framed ? mortar / 2 : 0;  // the end tiles run under the frame, as under the mortar
    const int lines = framed ? rows + 1 : rows - 1;
    const double course = (units.height() - mortar * lines) / rows;
    const double top = units.top() + (framed ? mortar : 0);
    f.canvas().fillOnly(Qt::white);
    f.rect(units);
    // The black tiles reach half way under the mortar next to them and the mortar is drawn over
    // them, so that no pale seam shows where a tile meets its mortar line.
    f.canvas().fillOnly(Qt::black);
    for (int r = 0; r < rows; ++r) {
        const double y = top + r * (course + mortar);
        const double y0 = r > 0 || framed ? y - mortar / 2 : y;
        const double y1 = r + 1 < rows || framed ? y + course + mortar / 2 : y + course;
        const double offset = (r % 2) * shift * tile;
        for (int t = -1; t <= tilesPerRow; t += 2) {
            const double a = left + t * tile + offset, b = a + tile, eps = tile * 1e-6;
            if (b <= left + eps || a >= right - eps)
                continue;
            const double x0 = a <= left + eps ? left - reach : a, x1 = b >= right - eps ? right + reach : b;
            f.rect(QRectF(x0, y0, x1 - x0, y1 - y0));
        }
    }
    f.canvas().fillOnly(mortarColour);
    for (int r = framed ? 0 : 1; r <= (framed ? rows : rows - 1); ++r)
        f.rect(QRectF(units.left(), top + r * (course + mortar) - mortar, units.width(), mortar));
    if (framed) {
        f.rect(QRectF(units.left(), units.top(), mortar, units.height()));
        f.rect(QRectF(units.right() - mortar, units.top(), mortar, units.height()));
    }
}

void munsterbergBoard(Page& page, const QColor& mortarColour)
{
    const QRectF space = page.standard(Arrangement::TextTop);
    // The space under the longer of the two texts (page 30's), so that the board stands at the same
    // place and size on both pages.
    constexpr double boardTop = 1910;
    Q_ASSERT(space.top() <= boardTop);
    // 5 % smaller than its space allows, its top edge kept: the lower right corner clears "continúa".
    Figure f = Figure::fitted(page, QRectF(QPointF(space.left(), boardTop), space.bottomRight()), 12, 5.2)
                   .scaled(0.95, QPointF(0, -2.5));
    cafeWall(f, QRectF(-5.8, -2.5, 11.6, 5), 6, 12, 0.06, mortarColour, 0.5, true);
}

void neckerCube(Figure& f, const QRectF& front, QPointF depth, double thickness)
{
    QPainterPath edges;
    edges.addRect(front);
    edges.addRect(front.translated(depth));
    for (const QPointF& corner : {front.topLeft(), front.topRight(), front.bottomRight(), front.bottomLeft()}) {
        edges.moveTo(corner);
        edges.lineTo(corner + depth);
    }
    f.stroke(edges, thickness, kInk);
}

void rubinVase(Figure& f, QPointF centre, double scale)
{
    // The right face, from the top of the forehead down to the chest: x is the half-width of the
    // vase at height y. The tip of the nose is the furthest point of the face (the narrowest of the
    // vase's stem), with the lips and the chin a little behind it. The curve runs through these points (a Catmull-Rom spline, drawn as its
    // cubic Bézier segments), so the profile has no corners.
    const QPointF profile[] = {
        {1.62, -3.00},                                // top of the forehead: the rim
        {1.38, -2.74}, {1.23, -2.36},                 // the forehead: round, from the top of
        {1.16, -1.95}, {1.13, -1.55},                 // the head, then nearly upright
        {1.10, -1.22},                                // the brow
        {1.20, -1.02},                                // the eye
        {1.06, -0.78}, {0.80, -0.36},                 // the bridge and the tip of the nose
        {0.93, -0.20}, {1.01, -0.09},                 // under the nose
        {0.83, 0.07}, {0.99, 0.22}, {0.85, 0.37},     // the lips
        {1.05, 0.58},                                 // under the lip
        {0.89, 0.92}, {0.88, 1.15},                   // the chin, a little behind the nose
        {1.06, 1.42}, {1.24, 1.90}, {1.32, 2.40},     // the throat and the neck
        {1.54, 3.00},                                 // the chest: the foot
    };
    constexpr int count = int(std::size(profile));
    QPolygonF side;
    for (int i = 0; i + 1 < count; ++i) {
        const QPointF p0 = profile[std::max(i - 1, 0)], p1 = profile[i], p2 = profile[i + 1],
                      p3 = profile[std::min(i + 2, count - 1)];
        const QPointF c1 = p1 + (p2 - p0) / 6, c2 = p2 - (p3 - p1) / 6;
        for (int k = 0; k < 12; ++k) {
            const double t = k / 12.0, u = 1 - t;
            side << u * u * u * p1 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p2;
        }
    }
    side << profile[count - 1];
    QPolygonF vase;
    for (const QPointF& p : side)
        vase << centre + p * scale;
    for (auto it = side.crbegin(); it != side.crend(); ++it)
        vase << centre + QPointF(-it->x(), it->y()) * scale;
    const QRectF field(centre - QPointF(2.7, 3) * scale, QSizeF(5.4, 6) * scale);
    f.canvas().fillOnly(Qt::black);
    f.rect(field);
    f.canvas().fillOnly(Qt::white);
    f.polygon(vase);
    // The rim and the foot of the vase run along the field's top and bottom edges: a black frame,
    // two pixels wide at the reader's size whatever the figure's size, closes the vase there so
    // that it does not run out into the white page.
    f.outline(field, 2 * kReaderPixel / f.unit(), Qt::black);
}

void snakeDisc(Figure& f, QPointF centre, double radius, bool reverse)
{
    const QColor order[] = {QColor(0x10, 0x10, 0x10), QColor(0x22, 0x3C, 0xC8), QColor(0xFF, 0xFF, 0xFF),
                            QColor(0xF2, 0xD0, 0x0A)};
    // Black and white are narrow steps between the wide blue and yellow.
    const double share[] = {0.16, 0.34, 0.16, 0.34};
    const double step = radius / 5;
    for (int ring = 5; ring >= 2; --ring) {
        const double r1 = step * ring, r0 = r1 - step;
        const int segments = int(std::lround(M_PI * (ring - 0.5)));  // blocks about as long as the ring is wide
        const double span = 2 * M_PI / segments;
        const double offset = ring * 0.9;  // rings start at different angles, so that no seam lines up
        for (int s = 0; s < segments; ++s) {
            double a0 = offset + s * span;
            for (int k = 0; k < 4; ++k) {
                const int colour = reverse ? 3 - k : k;
                const double a1 = a0 + span * share[colour];
                QPolygonF p;
                for (int i = 0; i <= 3; ++i) {
                    const double a = a0 + (a1 - a0) * i / 3;
                    p << centre + QPointF(std::cos(a), std::sin(a)) * r1;
                }
                for (int i = 3; i >= 0; --i) {
                    const double a = a0 + (a1 - a0) * i / 3;
                    p << centre + QPointF(std::cos(a), std::sin(a)) * r0;
                }
                f.canvas().fillOnly(order[colour]);
                f.polygon(p);
                a0 = a1;
            }
        }
    }
    // A plain centre.
    f.canvas().fillOnly(QColor(0x22, 0x3C, 0xC8));
    f.circle(centre, step);
}

void sector(Figure& f, QPointF centre, double r0, double r1, double a0, double a1, const QColor& colour)
{
    // About one point per 2 degrees along each arc.
    const int steps = std::max(1, int(std::ceil(std::abs(a1 - a0) / (M_PI / 90))));
    QPolygonF p;
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        p << centre + QPointF(std::cos(a), std::sin(a)) * r1;
    }
    for (int i = steps; i >= 0; --i) {
        const double a = a0 + (a1 - a0) * i / steps;
        p << centre + QPointF(std::cos(a), std::sin(a)) * r0;
    }
    f.canvas().fillOnly(colour);
    f.polygon(p);
}

void rays(Figure& f, QPointF centre, const QRectF& bounds, int count, double thickness, const QColor& colour,
          double inner)
{
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count + M_PI / count;
        const QPointF d(std::cos(a), std::sin(a));
        // Distance to the rectangle along d.
        double t = 1e9;
        if (d.x() > 1e-9) t = std::min(t, (bounds.right() - centre.x()) / d.x());
        if (d.x() < -1e-9) t = std::min(t, (bounds.left() - centre.x()) / d.x());
        if (d.y() > 1e-9) t = std::min(t, (bounds.bottom() - centre.y()) / d.y());
        if (d.y() < -1e-9) t = std::min(t, (bounds.top() - centre.y()) / d.y());
        f.bar(centre + d * inner, centre + d * t, thickness, colour);
    }
}

void blackAndWhiteFields(Page& page, Figure& f, double gap)
{
    const double width = 5.3 - gap / 2;
    page.fillOnly(Qt::black);
    f.rect(QRectF(-5.3, -2.2, width, 4.4));
    page.pen(QColor(0x90, 0x90, 0x90), 0);
    page.brush(Qt::white);
    f.rect(QRectF(gap / 2, -2.2, width, 4.4));
}

void dashed(Figure& f, QPointF a, QPointF b, double thickness, double dash, const QColor& color)
{
    const QLineF l(a, b);
    const int n = std::max(1, int(l.length() / dash / 2));
    for (int i = 0; i < n; ++i)
        f.bar(l.pointAt((2 * i + 0.5) / (2 * n)), l.pointAt((2 * i + 1.5) / (2 * n)), thickness, color);
}

void stroke(Figure& f, const QPolygonF& path, double thickness, const QColor& colour, bool closed)
{
    const qsizetype n = path.size();
    if (n < 2)
        return;
    // The normal at each point: across the mean direction of its two segments.
    auto normal = [&](qsizetype i) {
        const QPointF prev = i > 0 ? path[i - 1] : closed ? path[n - 1] : path[i];
        const QPointF next = i + 1 < n ? path[i + 1] : closed ? path[0] : path[i];
        const QPointF d = next - prev;
        const double len = std::hypot(d.x(), d.y());
        return len > 0 ? QPointF(-d.y(), d.x()) / len * (thickness / 2) : QPointF();
    };
    QPolygonF outline;
    for (qsizetype i = 0; i < n; ++i)
        outline << path[i] + normal(i);
    if (closed)  // back to the start and across: the inner side runs the other way, leaving a hole
        outline << path[0] + normal(0) << path[0] - normal(0);
    for (qsizetype i = n - 1; i >= 0; --i)
        outline << path[i] - normal(i);
    f.canvas().fillOnly(colour);
    f.polygon(outline);
}

void ouchi(Figure& f, const QRectF& outer, QPointF centre, double radius, double length, double width)
{
    Canvas& c = f.canvas();
    // The field within `outer`, cut to whole rows anchored on the disc's centre, so that no sliver of
    // a row runs along the top or the bottom, in a grey frame that squares off the sides.
    const double t = kFrameWidth / f.unit();
    const QRectF inner = outer.adjusted(t, t, -t, -t);
    const double top = centre.y() + std::ceil((inner.top() - centre.y()) / width) * width;
    const double bottom = centre.y() + std::floor((inner.bottom() - centre.y()) / width) * width;
    const QRectF field(QPointF(inner.left(), top), QPointF(inner.right(), bottom));
    c.fillOnly(kFrameGrey);
    f.rect(field.adjusted(-t, -t, t, t));
    c.fillOnly(Qt::white);
    f.rect(field);
    // The ground: bricks lying across, in a chequer anchored on the disc's centre; bricks cut by
    // the field's edge are trimmed to it.
    c.fillOnly(Qt::black);
    const int i0 = int(std::floor((field.left() - centre.x()) / length)) - 1;
    const int j0 = int(std::floor((field.top() - centre.y()) / width)) - 1;
    for (int j = j0; centre.y() + j * width < field.bottom(); ++j)
        for (int i = i0; centre.x() + i * length < field.right(); ++i)
            if ((i + j) % 2 == 0) {
                const QRectF brick = QRectF(centre.x() + i * length, centre.y() + j * width, length, width).intersected(field);
                if (!brick.isEmpty())
                    f.rect(brick);
            }
    // The disc: white, then its upright bricks cut by the circle. The cut is made at a thousand
    // times the size, so that the curve is flattened into many short steps.
    c.fillOnly(Qt::white);
    f.circle(centre, radius);
    c.fillOnly(Qt::black);
    constexpr double scale = 1000;
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), radius * scale, radius * scale);
    const QTransform back = QTransform::fromScale(1 / scale, 1 / scale) * QTransform::fromTranslate(centre.x(), centre.y());
    const int n = int(std::ceil(radius / width)) + 1, m = int(std::ceil(radius / length)) + 1;
    for (int i = -n; i < n; ++i)
        for (int j = -m; j < m; ++j) {
            if ((i + j) % 2 != 0)
                continue;
            QPainterPath brick;
            brick.addRect(QRectF(i * width, j * length, width, length));
            brick = QTransform::fromScale(scale, scale).map(brick);
            for (const QPolygonF& piece : brick.intersected(disc).toFillPolygons())
                f.polygon(back.map(piece));
        }
}

void afterimageArrow(Figure& f)
{
    f.bar(QPointF(-0.7, 0), QPointF(0.5, 0), 0.08, kInk);
    f.canvas().fillOnly(kInk);
    f.polygon(QPolygonF({QPointF(0.8, 0), QPointF(0.45, -0.22), QPointF(0.45, 0.22)}));
}

}  // namespace assets::motif
