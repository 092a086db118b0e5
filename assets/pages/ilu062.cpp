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
    // 128 + 60 on the left and 128 - 60 on the right to 128, so the two halves mirror each other
    // exactly; the ends of the rectangle lie far from the border. The whole rectangle is one
    // picture, so that its top and bottom edges run straight across the border and the ramps.
    constexpr double kWidth = 11, kHeight = 3;
    constexpr int kPerUnit = 80, kPixels = int(kWidth) * kPerUnit;
    constexpr double kStep = 60, kFall = 3;  // the profile falls by e^-3 across the ramp
    Figure f = page.figure(Arrangement::TextTop, kWidth, kHeight);
    QImage field(kPixels, 4, QImage::Format_RGB32);
    for (int x = 0; x < kPixels; ++x) {
        const double d = std::abs(x + 0.5 - kPixels / 2.0) / kPerUnit;  // pixel centres, so halves mirror
        const double fall = (std::exp(-kFall * d) - std::exp(-kFall)) / (1 - std::exp(-kFall));
        const int step = d < 1 ? int(std::lround(kStep * fall)) : 0;
        const int v = 128 + (x < kPixels / 2 ? step : -step);
        for (int y = 0; y < 4; ++y)
            field.setPixel(x, y, qRgb(v, v, v));
    }
    f.image(QRectF(-kWidth / 2, -kHeight / 2, kWidth, kHeight), field);
}

}  // namespace assets
