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
    // An outlined triangle pointing down, behind the white one: only its corners show.
    QPointF v[3];
    for (int k = 0; k < 3; ++k)
        v[k] = corner(M_PI / 2 + k * 2 * M_PI / 3, R * 0.95);
    for (int k = 0; k < 3; ++k)
        for (int j : {1, 2}) {
            const QPointF to = v[(k + j) % 3] - v[k];
            f.bar(v[k], v[k] + to * (0.75 / std::hypot(to.x(), to.y())), 0.07, kInk);
        }
}

}  // namespace assets
