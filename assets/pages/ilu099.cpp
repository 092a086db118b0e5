// Page 99: the expanding hole: a black hole with a blurred rim amid rings of dark dots, which
// seems to grow while one looks at it.

#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace {

constexpr double kHole = 0.45;  // radius of the black middle
constexpr double kRim = 1.45;   // where the blurred rim reaches the white of the page

QColor grey(double level)
{
    const int v = int(std::lround(255 * level));
    return QColor(v, v, v);
}

// The ground at distance r from the middle: black in the hole, rising along a cosine to white at the rim.
double ground(double r)
{
    if (r <= kHole)
        return 0;
    if (r >= kRim)
        return 1;
    return 0.5 - 0.5 * std::cos(M_PI * (r - kHole) / (kRim - kHole));
}

}  // namespace

void ilu099(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 5.6, 5.6, 2500);
    const double half = 2.8;
    // The hole: black to kHole, then a smooth rim out to the white of the page at kRim, in 40 rings.
    const int steps = 40;
    for (int s = 0; s < steps; ++s) {
        const double r = kRim - (kRim - kHole) * double(s) / steps;
        page.fillOnly(grey(ground(r)));
        f.circle(QPointF(0, 0), r);
    }
    page.fillOnly(Qt::black);
    f.circle(QPointF(0, 0), kHole);
    // Rings of dots, in perspective like the wall of a tunnel: 28 dots to a ring, every ring 1.17
    // times as far out as the one inside it and its dots 1.17 times as large, every other ring
    // turned half a dot. They run from the edge of the figure in across the rim until they sink
    // into the black. Each dot is a small ball, black in the middle and fading smoothly to a light
    // grey at its edge, or to the ground around it where the rim is darker than that grey.
    const int perRing = 28, shades = 32;
    for (int ring = -7; ring < 12; ++ring) {
        const double r = kRim * 1.06 * std::pow(1.17, ring);
        const double along = M_PI * r / perRing * 0.72, across = along * 0.62;
        const double edge = std::min(0.8, ground(r));
        for (int i = 0; i < perRing; ++i) {
            const double a = 2 * M_PI * (i + 0.5 * ((ring + 8) % 2)) / perRing;
            const QPointF c = QPointF(std::cos(a), std::sin(a)) * r;
            if (std::abs(c.x()) + along > half || std::abs(c.y()) + along > half)
                continue;
            // An ellipse lying along its ring, drawn as a polygon so that it can turn with it.
            for (int s = 0; s < shades; ++s) {
                const double k = 1.0 - double(s) / shades;
                QPolygonF dot;
                for (int j = 0; j < 24; ++j) {
                    const double t = 2 * M_PI * j / 24;
                    const QPointF local(std::cos(t) * across * k, std::sin(t) * along * k);
                    dot << c + QPointF(local.x() * std::cos(a) - local.y() * std::sin(a),
                                       local.x() * std::sin(a) + local.y() * std::cos(a));
                }
                page.fillOnly(grey(edge * k * k));
                f.polygon(dot);
            }
        }
    }
}

}  // namespace assets
