// Page 54: contrast on a gradient: a uniform grey bar across a ground from black to white.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu054(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 3.6);
    QImage ramp(256, 4, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 4; ++y)
            ramp.setPixel(x, y, qRgb(x, x, x));
    f.image(QRectF(-5.5, -1.8, 11, 3.6), ramp);
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    f.rect(QRectF(-4.8, -0.3, 9.6, 0.6));
}

}  // namespace assets
