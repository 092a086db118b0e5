// Page 115: colour in a grey picture: stare at the dot of the coloured picture, then at the grey one
// (the arrow between them, as on the other afterimage pages).

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu115(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 3.6);
    // The same landscape twice: on the left in the complementary colours, on the right in greys.
    // The grey picture keeps the drawing's edges: every part a grey clearly apart from its
    // neighbours (the house dark against both sky and meadow), whatever the colours' own brightness.
    auto scene = [&](double x0, bool grey) {
        auto paint = [&](const QColor& real, int level) {
            if (grey)
                return QColor(level, level, level);
            return QColor(255 - real.red(), 255 - real.green(), 255 - real.blue());
        };
        page.fillOnly(paint(QColor(0x8C, 0xC8, 0xF0), 0xC8));  // sky
        f.rect(QRectF(x0, -1.8, 5, 2.3));
        page.fillOnly(paint(QColor(0x3C, 0xA0, 0x3C), 0x98));  // meadow
        f.rect(QRectF(x0, 0.5, 5, 1.3));
        page.fillOnly(paint(QColor(0xFF, 0xD2, 0x28), 0xF4));  // sun
        f.circle(QPointF(x0 + 4.0, -1.0), 0.45);
        page.fillOnly(paint(QColor(0xD2, 0x3C, 0x28), 0x50));  // house
        f.rect(QRectF(x0 + 1.0, -0.2, 1.4, 1.1));
        f.polygon(QPolygonF({QPointF(x0 + 0.8, -0.2), QPointF(x0 + 1.7, -0.95), QPointF(x0 + 2.6, -0.2)}));
        page.fillOnly(grey ? Qt::black : Qt::white);
        f.circle(QPointF(x0 + 2.5, 0.0), 0.07);
    };
    scene(-6, false);
    scene(1, true);
    motif::afterimageArrow(f);
}

}  // namespace assets
