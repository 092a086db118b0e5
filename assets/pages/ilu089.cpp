// Page 89: colours that shine: saturated colours and a grey of the same luminance.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu089(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 3);
    // Four saturated colours and a grey of the same luminance on a screen of standard (sRGB) colours:
    // relative luminance 0.216 each, within 0.001.
    const QColor colours[] = {QColor(255, 14, 0), QColor(40, 122, 255), QColor(128, 128, 128), QColor(30, 148, 30),
                              QColor(210, 24, 255)};
    page.fillOnly(QColor(0x60, 0x60, 0x60));
    f.rect(QRectF(-6, -1.5, 12, 3));
    for (int i = 0; i < 5; ++i) {
        page.fillOnly(colours[i]);
        f.rect(QRectF(-5.4 + i * 2.25, -0.9, 1.8, 1.8));
    }
}

}  // namespace assets
