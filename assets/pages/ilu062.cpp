// Page 62: the Cornsweet illusion: equal halves with an opposite gradient at their border.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu062(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 3.6);
    QImage edge(440, 4, QImage::Format_RGB32);
    for (int x = 0; x < 440; ++x) {
        const double d = (x - 220) / 60.0;
        double v = 128;
        if (std::abs(d) < 1)
            v += (d < 0 ? 1 : -1) * 55 * (1 - std::abs(d)) * (1 - std::abs(d));
        for (int y = 0; y < 4; ++y)
            edge.setPixel(x, y, qRgb(int(v), int(v), int(v)));
    }
    f.image(QRectF(-5.5, -1.8, 11, 3.6), edge);
}

}  // namespace assets
