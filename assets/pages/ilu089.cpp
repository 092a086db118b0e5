// Page 89: colours that shine: saturated colours and a grey of the same luminance.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu089(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 3);
    const QColor colours[] = {QColor(0xE8, 0x2A, 0x2A), QColor(0x22, 0x5A, 0xFF), QColor(0x8A, 0x8A, 0x8A),
                              QColor(0x1E, 0xA0, 0x1E), QColor(0xB0, 0x40, 0xE0)};
    page.fillOnly(QColor(0x6E, 0x6E, 0x6E));
    f.rect(QRectF(-6, -1.5, 12, 3));
    for (int i = 0; i < 5; ++i) {
        page.fillOnly(colours[i]);
        f.rect(QRectF(-5.4 + i * 2.25, -0.9, 1.8, 1.8));
    }
}

}  // namespace assets
