// Page 92: camouflage: a moth in a bark of blotches of the same colours.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu092(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 3.8);
    const QColor bark[] = {QColor(0x6B, 0x5A, 0x45), QColor(0x8C, 0x7A, 0x60), QColor(0xA8, 0x98, 0x7C), QColor(0x4E, 0x42, 0x34)};
    page.fillOnly(bark[1]);
    f.rect(QRectF(-5.5, -1.9, 11, 3.8));
    unsigned seed = 11;
    auto rnd = [&] { seed = seed * 1103515245u + 12345u; return ((seed >> 16) & 0x7FFF) / 32767.0; };
    auto blotches = [&](const QRectF& box, int count, double size, bool insideMoth) {
        for (int i = 0; i < count; ++i) {
            const QPointF p(box.left() + rnd() * box.width(), box.top() + rnd() * box.height());
            const double r = size * (0.4 + rnd());
            const QColor c = bark[int(rnd() * 4) % 4];
            const bool inMoth = std::hypot((p.x() - 1.4) / 1.5, (p.y() - 0.1) / 0.8) < 1;
            const bool leavesBark = p.x() - r * 1.6 < -5.5 || p.x() + r * 1.6 > 5.5 || p.y() - r < -1.9 || p.y() + r > 1.9;
            if (insideMoth != inMoth || leavesBark)
                continue;
            page.fillOnly(c);
            f.ellipse(p, r * 1.6, r);
        }
    };
    blotches(QRectF(-5.5, -1.9, 11, 3.8), 700, 0.12, false);
    // The moth: two wings of the same bark pattern, only slightly darker at the edge.
    page.fillOnly(QColor(0x7E, 0x6C, 0x54));
    f.polygon(QPolygonF({QPointF(1.4, 0.1), QPointF(0.0, -0.6), QPointF(-0.1, 0.3), QPointF(0.6, 0.8), QPointF(1.4, 0.3),
                         QPointF(2.2, 0.8), QPointF(2.9, 0.3), QPointF(2.8, -0.6)}));
    blotches(QRectF(-0.2, -0.8, 3.2, 1.7), 900, 0.1, true);
    // A faint outline, enough to find the moth once one knows it is there.
    f.outline(QPolygonF({QPointF(1.4, 0.1), QPointF(0.0, -0.6), QPointF(-0.1, 0.3), QPointF(0.6, 0.8), QPointF(1.4, 0.3),
                         QPointF(2.2, 0.8), QPointF(2.9, 0.3), QPointF(2.8, -0.6)}), 0.025, QColor(0x4E, 0x42, 0x34));
}

}  // namespace assets
