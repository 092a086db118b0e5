// Page 101: the Ouchi illusion: a disc of upright bricks on a ground of lying bricks.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu101(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 4.6, 2600);
    QImage img(360, 276, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool inDisc = std::hypot(x - 180.0, y - 138.0) < 80;
            const bool dark = inDisc ? ((x / 8 + y / 32) % 2 == 0) : ((x / 32 + y / 8) % 2 == 0);
            img.setPixel(x, y, dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    f.image(QRectF(-3, -2.3, 6, 4.6), img);
}

}  // namespace assets
