// Page 62: the Cornsweet illusion: equal halves with an opposite gradient at their border.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu062(Page& page)
{
    // The field is the same grey (128) from end to end but for the border in its middle: each ramp
    // fades gently over the 40 % of its half nearest the border, up from 128 - 55 on the right and
    // down from 128 + 55 on the left, so the two halves mirror each other exactly.
    constexpr int kWidth = 440, kRamp = 88;
    constexpr double kStep = 55;
    Figure f = page.figure(Arrangement::TextTop, 11, 3.6);
    QImage edge(kWidth, 4, QImage::Format_RGB32);
    for (int x = 0; x < kWidth; ++x) {
        const double d = std::abs(x + 0.5 - kWidth / 2.0) / kRamp;  // pixel centres, so halves mirror
        const int step = d < 1 ? int(std::lround(kStep * (1 - d) * (1 - d))) : 0;
        const int v = 128 + (x < kWidth / 2 ? step : -step);
        for (int y = 0; y < 4; ++y)
            edge.setPixel(x, y, qRgb(v, v, v));
    }
    f.image(QRectF(-5.5, -1.8, 11, 3.6), edge);
}

}  // namespace assets
