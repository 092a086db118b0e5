// Page 114: the positive afterimage: a bright lamp seen for an instant.

#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu114(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2600);
    page.fillOnly(QColor(0x12, 0x14, 0x22));
    f.rect(QRectF(-3, -2.5, 6, 5));
    for (int i = 6; i >= 1; --i) {
        const int a = 255 - i * 28;
        page.fillOnly(QColor(a, a, std::max(0, a - 90)));
        f.circle(QPointF(0, -0.4), 0.5 + i * 0.22);
    }
    page.fillOnly(QColor(0xFF, 0xF6, 0xB0));
    f.circle(QPointF(0, -0.4), 0.75);
    page.fillOnly(QColor(0x70, 0x70, 0x78));
    f.rect(QRectF(-0.35, 0.35, 0.7, 0.6));
    f.rect(QRectF(-0.05, 0.95, 0.1, 1.55));
}

}  // namespace assets
