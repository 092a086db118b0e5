// Page 24: the Fraser spiral: concentric rings of twisted cord over a spiral chequer.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu024(Page& page)
{
    constexpr int rings = 10, sectors = 36, strands = 60;
    auto radius = [](int k) { return 0.32 * std::pow(1.265, k); };
    // The disc (radius(rings), 3.36 units) fills about 85 % of the height left to it, clear of the
    // text and of "continúa".
    const double side = 2 * radius(rings) / 0.86;
    Figure f = page.figure(Arrangement::TextLeft, side, side, 2300);
    auto sector = [&](double r0, double r1, double a0, double a1, double twist) {
        QPolygonF p;
        for (int i = 0; i <= 3; ++i) {
            const double a = a0 + (a1 - a0) * i / 3;
            p << QPointF(std::cos(a + twist), std::sin(a + twist)) * r1;
        }
        for (int i = 3; i >= 0; --i) {
            const double a = a0 + (a1 - a0) * i / 3;
            p << QPointF(std::cos(a), std::sin(a)) * r0;
        }
        f.polygon(p);
    };
    const QColor cells[] = {QColor(0x2F, 0x8F, 0x4E), QColor(0xE8, 0xD4, 0x4D)};
    for (int k = 0; k < rings; ++k)
        for (int j = 0; j < sectors; ++j) {
            page.fillOnly(cells[(j + k) % 2]);
            const double step = 2 * M_PI / sectors, shift = k * step * 0.45;
            sector(radius(k), radius(k + 1), j * step + shift, (j + 1) * step + shift, step * 0.45);
        }
    for (int k = 1; k < rings; ++k) {
        const double r = radius(k), w = (radius(k + 1) - radius(k)) * 0.16;
        const double step = 2 * M_PI / strands;
        for (int j = 0; j < strands; ++j) {
            page.fillOnly(j % 2 ? QColor(0xFA, 0xFA, 0xF2) : QColor(0x14, 0x14, 0x14));
            sector(r - w, r + w, j * step, (j + 1) * step, step * 0.9);
        }
    }
}

}  // namespace assets
