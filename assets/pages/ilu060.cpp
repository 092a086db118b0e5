// Page 60: Mach bands: a dark flat, a ramp and a light flat, with bright and dark lines at the knees.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu060(Page& page)
{
    // The panel ends well above "continúa", as the other pages' figures do.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -110), 11, 3.6);
    QImage ramp(330, 4, QImage::Format_RGB32);
    for (int x = 0; x < 330; ++x) {
        const int v = x < 110 ? 60 : x >= 220 ? 200 : 60 + (x - 110) * 140 / 110;
        for (int y = 0; y < 4; ++y)
            ramp.setPixel(x, y, qRgb(v, v, v));
    }
    f.image(QRectF(-5.5, -1.8, 11, 3.6), ramp);
}

}  // namespace assets
