// Page 75: coloured shadows: a cylinder lit by a red lamp and a white lamp casts two shadows on
// the floor; the one only the white lamp reaches is grey, yet looks blue-green on the red floor.

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace shadows75 {

// The floor is what both lamps light: red and white together. A shadow of the red lamp is lit by
// white light alone, a neutral grey of about the floor's luminance (relative luminance 0.20 both);
// a shadow of the white lamp is lit by red light alone, a deep red.
const QColor kFloor(220, 70, 70);
const QColor kWhiteOnly(124, 124, 124);
const QColor kRedOnly(150, 22, 22);

constexpr double kRadius = 0.55, kFlat = 0.2;  // the cylinder's base, an ellipse on the floor
const QPointF kBase(0, 0.55);
constexpr double kHeight = 2.1;

QPolygonF ellipsePoints(QPointF centre, double grow = 0, int count = 48)
{
    QPolygonF p;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count;
        p << centre + QPointF((kRadius + grow) * std::cos(a), (kFlat + grow) * std::sin(a));
    }
    return p;
}

// The convex hull of `points` (Andrew's monotone chain).
QPolygonF hull(QPolygonF points)
{
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto cross = [](QPointF o, QPointF a, QPointF b) { return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x()); };
    QPolygonF h(2 * points.size());
    qsizetype k = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], points[i]) <= 0)
            --k;
        h[k++] = points[i];
    }
    for (qsizetype i = points.size() - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(h[k - 2], h[k - 1], points[i]) <= 0)
            --k;
        h[k++] = points[i];
    }
    h.resize(k - 1);
    return h;
}

// The shadow a standing cylinder casts along `direction` on the floor: the band between its base
// and the outline of its top laid on the floor, grown by `grow` units all round.
QPolygonF shadow(QPointF direction, double grow)
{
    QPolygonF p = ellipsePoints(kBase, grow);
    p += ellipsePoints(kBase + direction, grow);
    return hull(p);
}

// A shadow with a soft edge, as a lamp of some size gives: steps from the floor's colour to the
// shadow's, each a little smaller than the one before.
void softShadow(Page& page, Figure& f, QPointF direction, const QColor& colour)
{
    constexpr int kSteps = 8;
    constexpr double kPenumbra = 0.2;
    for (int i = 0; i < kSteps; ++i) {
        const double t = (i + 1.0) / kSteps;  // how far from the floor's colour
        auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
        page.fillOnly(QColor(mix(kFloor.red(), colour.red()), mix(kFloor.green(), colour.green()),
                             mix(kFloor.blue(), colour.blue())));
        f.polygon(shadow(direction, kPenumbra * (0.5 - t)));
    }
}

}  // namespace shadows75

void ilu075(Page& page)
{
    using namespace shadows75;
    Figure f = page.figure(Arrangement::TextLeft, 6, 5.6, 2300);
    page.fillOnly(kFloor);
    f.rect(QRectF(-3, -2.2, 6, 4.7));

    // The red lamp stands high on the left, the white one high on the right; each throws the
    // cylinder's shadow away from itself.
    softShadow(page, f, QPointF(2.2, 1.05), kWhiteOnly);
    softShadow(page, f, QPointF(-2.2, 1.05), kRedOnly);

    // The cylinder: red light on its left, white light on its right, in narrow upright strips.
    constexpr int kStrips = 16;
    for (int i = 0; i < kStrips; ++i) {
        const double x0 = -kRadius + 2 * kRadius * i / kStrips, x1 = x0 + 2 * kRadius / kStrips + 0.004;
        const double t = (i + 0.5) / kStrips, shade = 0.75 + 0.25 * std::sin(M_PI * t);
        const QColor c = QColor::fromRgbF(float(shade * (0.95 - 0.1 * t)), float(shade * (0.35 + 0.6 * t)),
                                          float(shade * (0.35 + 0.6 * t)));
        page.fillOnly(c);
        f.rect(QRectF(QPointF(x0, kBase.y() - kHeight), QPointF(x1, kBase.y())));
    }
    // The bottom edge: the front half of the base ellipse, in the colours of the strips above it.
    for (int i = 0; i < kStrips; ++i) {
        const double x0 = -kRadius + 2 * kRadius * i / kStrips, x1 = x0 + 2 * kRadius / kStrips + 0.004;
        auto depth = [](double x) { return kFlat * std::sqrt(std::max(0.0, 1 - x * x / (kRadius * kRadius))); };
        const double t = (i + 0.5) / kStrips, shade = 0.75 + 0.25 * std::sin(M_PI * t);
        page.fillOnly(QColor::fromRgbF(float(shade * (0.95 - 0.1 * t)), float(shade * (0.35 + 0.6 * t)),
                                       float(shade * (0.35 + 0.6 * t))));
        f.polygon(QPolygonF({QPointF(x0, kBase.y()), QPointF(x1, kBase.y()), QPointF(x1, kBase.y() + depth(x1)),
                             QPointF(x0, kBase.y() + depth(x0))}));
    }
    page.fillOnly(QColor(235, 215, 212));
    f.ellipse(kBase - QPointF(0, kHeight), kRadius, kFlat);

    // The two lamps, above the floor.
    page.pen(QColor(0x60, 0x60, 0x60), 6);
    page.brush(QColor(230, 40, 40));
    f.circle(QPointF(-2.75, -2.62), 0.17);
    page.brush(Qt::white);
    f.circle(QPointF(2.75, -2.62), 0.17);
    page.text(f.at(-2.5, -2.62) + QPointF(0, 35), QStringLiteral("luz roja"), style::caption);
    page.textRight(f.at(2.5, -2.62) + QPointF(0, 35), QStringLiteral("luz blanca"), style::caption);
}

}  // namespace assets
