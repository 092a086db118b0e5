// Page 47: the duck-rabbit: a duck looking left, or a rabbit looking right.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu047(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 7, 5, 2500);
    const QColor line(0x22, 0x22, 0x22);
    page.pen(line, int(f.unit() * 0.1));
    page.brush(QColor(0xFB, 0xF6, 0xEA));
    // Bill (or ears): two long lobes pointing left.
    QPolygonF upper, lower;
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        upper << QPointF(-0.4 - 2.9 * t, -0.72 - 0.32 * std::sin(M_PI * t) - 0.05 * t);
    }
    for (int i = 24; i >= 0; --i) {
        const double t = i / 24.0;
        upper << QPointF(-0.4 - 2.9 * t, -0.3 - 0.18 * t + 0.1 * std::sin(M_PI * t));
    }
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        lower << QPointF(-0.2 - 2.7 * t, -0.12 + 0.05 * t - 0.08 * std::sin(M_PI * t));
    }
    for (int i = 24; i >= 0; --i) {
        const double t = i / 24.0;
        lower << QPointF(-0.2 - 2.7 * t, 0.28 + 0.02 * t + 0.2 * std::sin(M_PI * t));
    }
    f.polygon(lower);
    f.polygon(upper);
    // Head, with the rabbit's mouth as a small notch on the right.
    QPolygonF head;
    for (int i = 0; i <= 72; ++i) {
        const double a = 2 * M_PI * i / 72;
        double r = 1.0;
        if (std::abs(a - 0.32) < 0.08)
            r = 0.9;
        head << QPointF(0.8 + 1.55 * r * std::cos(a), 0.15 + 1.3 * r * std::sin(a));
    }
    f.polygon(head);
    // The neck under the head.
    f.polygon(QPolygonF({QPointF(0.2, 1.3), QPointF(1.5, 1.35), QPointF(1.7, 2.3), QPointF(0.0, 2.3)}));
    page.fillOnly(line);
    f.circle(QPointF(0.35, -0.35), 0.14);
}

}  // namespace assets
