// Page 78: the Campbell-Robson chart: stripes finer to the right and fainter upwards, across the page.

#include <algorithm>
#include <cmath>
#include <utility>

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
    constexpr double kLowest = 1.5, kRange = 64;
    QImage img(1030, 400, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const double contrast = std::pow(10.0, -2.6 * (1.0 - double(y) / (img.height() - 1)));
        for (int x = 0; x < img.width(); ++x) {
            const double t = double(x) / img.width();
            const double phase = 2 * M_PI * kLowest * (std::pow(kRange, t) - 1) / std::log(kRange);
            const int v = std::clamp(int(127.5 + 127 * contrast * std::sin(phase)), 0, 255);
            img.setPixel(x, y, qRgb(v, v, v));
        }
    }
    page.image(QRectF(chart.left(), chart.top(), chart.width() * kSquareX, chart.height()), img);
}

}  // namespace assets
