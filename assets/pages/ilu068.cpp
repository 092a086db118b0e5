// Page 68: the watercolour effect: an orange line inside a purple outline tints the whole shape;
// beside it the same shape with the two colours swapped.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace watercolour {

// A rounded shape whose outline undulates in small even waves, as in Pinna's figures.
QPolygonF wavyShape(QPointF centre)
{
    QPolygonF shape;
    constexpr int kPoints = 720;
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2 * M_PI * i / kPoints;
        const double r = 1.75 + 0.22 * std::sin(3 * a + 0.6) + 0.12 * std::cos(2 * a) + 0.085 * std::sin(16 * a);
        shape << centre + QPointF(std::cos(a) * r * 1.05, std::sin(a) * r);
    }
    return shape;
}

// `shape` moved `d` units outwards along its normals (inwards for a negative `d`).
QPolygonF offset(const QPolygonF& shape, double d)
{
    const qsizetype n = shape.size();
    QPolygonF out;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF t = shape[(i + 1) % n] - shape[(i + n - 1) % n];
        out << shape[i] + QPointF(t.y(), -t.x()) / std::hypot(t.x(), t.y()) * d;
    }
    return out;
}

}  // namespace watercolour

void ilu068(Page& page)
{
    using namespace watercolour;
    Figure f = page.figure(Arrangement::TextTop, 9.4, 4.1);
    const QColor purple(0x6A, 0x1B, 0x9A), orange(0xF5, 0x8A, 0x1F);
    constexpr double kLine = 0.05;  // each of the two lines, about 2 pixels at the reader's size
    // Left: purple outside, orange inside; right: the same shape, orange outside, purple inside.
    // Each pair of lines is three filled outlines laid one on another, so that they touch exactly.
    for (int side = 0; side < 2; ++side) {
        const QPolygonF shape = wavyShape(QPointF(side == 0 ? -2.4 : 2.4, 0));
        page.fillOnly(side == 0 ? purple : orange);
        f.polygon(offset(shape, kLine));
        page.fillOnly(side == 0 ? orange : purple);
        f.polygon(shape);
        page.fillOnly(Qt::white);
        f.polygon(offset(shape, -kLine));
    }
}

}  // namespace assets
