// Page 62: the Cornsweet illusion: equal halves with an opposite gradient at their border.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu062(Page& page)
{
    // A wide rectangle of grey 128 whose two halves differ only at the border in its middle: the
    // border runs the rectangle's full height, so each half is a closed region. Each ramp covers
    // one unit on either side of the border and falls off steeply, near-exponentially, from
    // 128 + 55 on the left and 128 - 55 on the right to 128, so the two halves mirror each other
    // exactly; the ends of the rectangle lie far from the border.
    constexpr double kFieldWidth = 11, kFieldHeight = 3, kWidth = 8, kHeight = kFieldHeight;
    constexpr int kPixels = 640, kRamp = kPixels / 8;  // one unit of the 8 the image spans
    constexpr double kStep = 55, kFall = 3;             // the profile falls by e^-3 across the ramp
    Figure f = page.figure(Arrangement::TextTop, kFieldWidth, kFieldHeight);
    page.fillOnly(QColor(128, 128, 128));
    f.rect(QRectF(-kFieldWidth / 2, -kFieldHeight / 2, kFieldWidth, kFieldHeight));
    QImage edge(kPixels, 4, QImage::Format_RGB32);
    for (int x = 0; x < kPixels; ++x) {
        const double d = std::abs(x + 0.5 - kPixels / 2.0) / kRamp;  // pixel centres, so halves mirror
        const double fall = (std::exp(-kFall * d) - std::exp(-kFall)) / (1 - std::exp(-kFall));
        const int step = d < 1 ? int(std::lround(kStep * fall)) : 0;
        const int v = 128 + (x < kPixels / 2 ? step : -step);
        for (int y = 0; y < 4; ++y)
            edge.setPixel(x, y, qRgb(v, v, v));
    }
    f.image(QRectF(-kWidth / 2, -kHeight / 2, kWidth, kHeight), edge);
}

}  // namespace assets
