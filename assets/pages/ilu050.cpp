// Page 50: the Penrose triangle: three beams at right angles that close a loop no object could.

#include <array>
#include <cmath>
#include <initializer_list>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu050(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6.4, 4.6, 2500);
    // Three square beams along x, y and z, seen in isometric projection. Points that differ by a
    // multiple of (1, 1, 1) fall on the same place of the drawing, so the end of the third beam meets
    // the start of the first.
    constexpr double L = 5, w = 1;
    const double k = 0.7;  // drawing units per beam unit
    auto P = [&](double x, double y, double z) {
        return QPointF((x - y) * std::cos(M_PI / 6) * k, ((x + y) / 2 - z) * k - 1.4);
    };
    const QColor top(0xE8, 0xC9, 0x7A), sideX(0xB0, 0x6E, 0x2C), sideY(0x6E, 0x3E, 0x16);
    auto face = [&](const QColor& c, std::initializer_list<std::array<double, 3>> corners) {
        QPolygonF p;
        for (const auto& v : corners)
            p << P(v[0], v[1], v[2]);
        page.pen(QColor(0x2A, 0x1A, 0x08), 0);
        page.brush(c);
        f.polygon(p);
    };
    // Beam C, rising along z at the far corner.
    face(sideX, {{L, L - w, 0}, {L, L, 0}, {L, L, L}, {L, L - w, L}});
    face(sideY, {{L - w, L, 0}, {L, L, 0}, {L, L, L}, {L - w, L, L}});
    // Beam B, along y.
    face(top, {{L - w, 0, w}, {L, 0, w}, {L, L - w, w}, {L - w, L - w, w}});
    face(sideX, {{L, 0, 0}, {L, L - w, 0}, {L, L - w, w}, {L, 0, w}});
    // Beam A, along x, drawn last: its start lies over the top of beam C.
    face(top, {{0, 0, w}, {L - w, 0, w}, {L - w, w, w}, {0, w, w}});
    face(sideY, {{0, w, 0}, {L - w, w, 0}, {L - w, w, w}, {0, w, w}});
}

}  // namespace assets
