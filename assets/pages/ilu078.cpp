// Page 78: the Campbell-Robson chart: stripes finer to the right and fainter upwards, across the page.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu078(Page& page)
{
    // This page has no family heading: the chart takes the top of the page.
    page.title(480);
    page.continua();
    const QRectF chart(kLeft, 640, 3300, 3300);
    page.body(QRectF(chart.right() + 200, 700, kRight - chart.right() - 200, 0));
    // The spatial frequency grows exponentially from 1.5 cycles across the chart at the left to
    // 96 at the right, about 3.5 pixels a cycle at the reader's size (finer stripes beat against
    // the screen's pixels there); the picture is as wide as
    // the chart on a full-screen page, so that the finest stripes stay sharp there too. Contrast
    // falls exponentially upwards, from full at the bottom to 1/400.
    // A screen shows 256 greys, so near the top, where the stripes are a fraction of one step of
    // grey, rounding would leave flat grey and, below it, square stripes one step high. Instead
    // each pixel's rounding error is carried on to its neighbours (Floyd-Steinberg), so that the
    // greys of a small patch average to the sine wave even where it is fainter than one step.
    constexpr double kLowest = 1.5, kRange = 64;
    constexpr int kWidth = 1030, kHeight = 400;
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    std::vector<double> row(kWidth + 2, 0.0), next(kWidth + 2, 0.0);  // errors carried, with a pixel of margin
    for (int y = 0; y < kHeight; ++y) {
        const double contrast = std::pow(10.0, -2.6 * (1.0 - double(y) / (kHeight - 1)));
        std::swap(row, next);
        std::fill(next.begin(), next.end(), 0.0);
        for (int x = 0; x < kWidth; ++x) {
            const double t = double(x) / kWidth;
            const double phase = 2 * M_PI * kLowest * (std::pow(kRange, t) - 1) / std::log(kRange);
            const double wanted = 127.5 + 127 * contrast * std::sin(phase) + row[x + 1];
            const int v = std::clamp(int(std::lround(wanted)), 0, 255);
            const double error = wanted - v;
            row[x + 2] += error * 7 / 16;
            next[x] += error * 3 / 16;
            next[x + 1] += error * 5 / 16;
            next[x + 2] += error * 1 / 16;
            img.setPixel(x, y, qRgb(v, v, v));
        }
    }
    page.image(QRectF(chart.left(), chart.top(), chart.width() * kSquareX, chart.height()), img);
}

}  // namespace assets
