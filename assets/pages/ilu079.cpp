// Page 79: Troxler fading: a soft pink patch around a fixation cross.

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
            const double d = std::hypot(x - 165.0, y - 70.0) / 42.0;
            const double w = std::exp(-d * d);
            img.setPixel(x, y, qRgb(int(200 + 45 * w), int(200 - 60 * w), int(200 - 25 * w)));
        }
    f.image(QRectF(-3, -2.5, 6, 5), img);
    f.bar(QPointF(-0.2, 0), QPointF(0.2, 0), 0.05, Qt::black);
    f.bar(QPointF(0, -0.2), QPointF(0, 0.2), 0.05, Qt::black);
}

}  // namespace assets
