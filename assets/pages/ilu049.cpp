// Page 49: the Kanizsa triangle: three notched discs and three corners suggest a white triangle.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu049(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextLeft, 6, 5.6, 2500);
    const double R = 1.9;  // circumradius of the illusory triangle
    const QPointF centre(0, 0.35);
    auto corner = [&](double angle, double r) { return centre + QPointF(std::cos(angle), std::sin(angle)) * r; };
    for (int k = 0; k < 3; ++k) {
        // Black discs at the corners of an upright triangle, each notched towards the centre.
        const double a = -M_PI / 2 + k * 2 * M_PI / 3;
        const QPointF c = corner(a, R);
        const double toCentre = a + M_PI;
        QPolygonF pac;
        pac << c;
        for (int i = 0; i <= 60; ++i) {
            const double t = toCentre + M_PI / 6 + (2 * M_PI - M_PI / 3) * i / 60;
            pac << c + QPointF(std::cos(t), std::sin(t)) * 0.8;
        }
        page.fillOnly(kInk);
        f.polygon(pac);
    }
    // An outlined triangle pointing down, behind the white one: only its corners show, and each of
    // their lines stops exactly on a side of the white triangle.
    QPointF up[3], v[3];
    for (int k = 0; k < 3; ++k) {
        up[k] = corner(-M_PI / 2 + k * 2 * M_PI / 3, R);
        v[k] = corner(M_PI / 2 + k * 2 * M_PI / 3, R * 0.95);
    }
    auto onWhiteTriangle = [&](QPointF from, QPointF to) {
        // The first point of from -> to that lies on a side of the upright triangle.
        double best = 1;
        for (int s = 0; s < 3; ++s) {
            const QPointF a = up[s], b = up[(s + 1) % 3];
            const QPointF r = to - from, e = b - a;
            const double den = r.x() * e.y() - r.y() * e.x();
            if (std::abs(den) < 1e-9)
                continue;
            const QPointF w = a - from;
            const double t = (w.x() * e.y() - w.y() * e.x()) / den, u = (w.x() * r.y() - w.y() * r.x()) / den;
            if (t > 0 && t < best && u >= 0 && u <= 1)
                best = t;
        }
        return from + (to - from) * best;
    };
    QPainterPath corners;
    for (int k = 0; k < 3; ++k) {
        corners.moveTo(onWhiteTriangle(v[k], v[(k + 1) % 3]));
        corners.lineTo(v[k]);
        corners.lineTo(onWhiteTriangle(v[k], v[(k + 2) % 3]));
    }
    f.stroke(corners, 0.07, kInk);
}

}  // namespace assets
