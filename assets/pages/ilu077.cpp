// Page 77: vibrating colours: stripes of red and green of the same brightness.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu077(Page& page)
{
    // Red and green of the same relative luminance on a standard (sRGB) screen: 0.182 each.
    Figure f = page.figure(Arrangement::TextTop, 11, 4.2);
    for (int i = 0; i < 22; ++i) {
        page.fillOnly(i % 2 ? QColor(0xE0, 0x30, 0x30) : QColor(0x30, 0x87, 0x30));
        f.rect(QRectF(-5.5 + i * 0.5, -2.1, 0.51, 4.2));
    }
    // The target: seven rings of one width, 0.2 units, the outermost green, the centre a green disc.
    constexpr int kRings = 7;
    constexpr double kRing = 0.2;
    for (int i = 0; i < kRings; ++i) {
        page.fillOnly(i % 2 ? QColor(0xE0, 0x30, 0x30) : QColor(0x30, 0x87, 0x30));
        f.circle(QPointF(0, 0), (kRings - i) * kRing);
    }
}

}  // namespace assets
