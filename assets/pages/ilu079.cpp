// Page 79: Troxler fading: a soft pink patch beside a fixation cross.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu079(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2600);
    QImage img(240, 200, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double d = std::hypot(x - 172.0, y - 100.0) / 40.0;
            const double w = std::exp(-d * d);
            img.setPixel(x, y, qRgb(int(200 + 45 * w), int(200 - 60 * w), int(200 - 25 * w)));
        }
    f.image(QRectF(-3, -2.5, 6, 5), img);
    // The cross well to the left of the blotch, which then lies some 5 degrees out from the gaze.
    f.bar(QPointF(-2.2, 0), QPointF(-1.8, 0), 0.05, Qt::black);
    f.bar(QPointF(-2.0, -0.2), QPointF(-2.0, 0.2), 0.05, Qt::black);
}

}  // namespace assets
