// Page 47: the duck-rabbit: a duck looking left, or a rabbit looking right.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu047(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 5.8, 4, 2500);
    const QColor line(0x22, 0x22, 0x22);
    // One outline: the head, and on its left a single bill open in a narrow slit (the rabbit's two
    // ears); on the right of the head a small notch (the rabbit's mouth).
    const QPointF head(0.9, 0.0);
    const double rx = 1.45, ry = 1.3;
    auto onHead = [&](double degrees) {
        const double a = degrees * M_PI / 180;
        return head + QPointF(rx * std::cos(a), ry * std::sin(a));
    };
    QPolygonF shape;
    const QPointF corner(-0.45, -0.02);  // the corner of the open bill, where the slit ends
    auto curve = [&](QPointF from, QPointF to, double bulge, int steps = 20) {
        // From `from` to `to`, bowed by `bulge` units upwards (negative: downwards) in the middle.
        for (int i = 1; i <= steps; ++i) {
            const double t = double(i) / steps;
            shape << from + (to - from) * t + QPointF(0, -bulge * std::sin(M_PI * t));
        }
    };
    const QPointF upperRoot = onHead(212), lowerRoot = onHead(148);
    shape << upperRoot;
    curve(upperRoot, QPointF(-2.45, -0.62), 0.18);                  // top of the upper half
    shape << QPointF(-2.55, -0.45);                                 // its rounded tip
    curve(QPointF(-2.45, -0.26), corner, -0.03);                    // its underside, down the slit
    curve(corner, QPointF(-2.3, -0.06), 0.02);                      // the lower half, out again
    shape << QPointF(-2.4, 0.12);
    curve(QPointF(-2.3, 0.3), lowerRoot, -0.12);                    // its underside, back to the head
    // Round the head from below the bill, past the notch, over the top. No neck: a neck below
    // the head would make a duck of it.
    for (double d = 148; d >= 24; d -= 4)
        shape << onHead(d);
    shape << head + QPointF(rx * 0.86, ry * 0.3);                    // the notch
    for (double d = 12; d >= -148; d -= 4)
        shape << onHead(d);
    page.pen(line, int(f.unit() * 0.09));
    page.brush(QColor(0xFB, 0xF6, 0xEA));
    f.polygon(shape);
    page.fillOnly(line);
    f.circle(QPointF(0.4, -0.4), 0.15);
}

}  // namespace assets
