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
    const QRectF ground(-5.5, -1.8, 11, 3.6);
    f.image(ground, ramp);
    // A thin mid-grey frame, as round the grounds of the family's first page, so that the white end
    // of the ramp does not dissolve into the page.
    page.strokeOnly(QColor(0x90, 0x90, 0x90), 0);
    f.rect(ground);
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    f.rect(QRectF(-4.8, -0.3, 9.6, 0.6));
}

}  // namespace assets
