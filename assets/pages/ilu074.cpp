// Page 74: apparent transparency: four well-chosen greys look like a sheet over two squares.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu074(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 7, 5, 2500);
    // Two squares, dark and light, and a sheet across their common edge, wholly inside them: four
    // greys. The sheet lets through 55 % of what lies under it and adds a grey of its own (60), so
    // its two parts keep the order of the squares with less contrast, as a real filter would.
    auto seen = [](int under) { const int v = int(std::lround(0.55 * under + 60)); return QColor(v, v, v); };
    const int dark = 0x30, light = 0xE0;
    page.fillOnly(QColor(dark, dark, dark));
    f.rect(QRectF(-3.4, -2.4, 3.4, 4.8));
    page.fillOnly(QColor(light, light, light));
    f.rect(QRectF(0, -2.4, 3.4, 4.8));
    page.fillOnly(seen(dark));
    f.rect(QRectF(-1.7, -1.2, 1.7, 2.4));
    page.fillOnly(seen(light));
    f.rect(QRectF(0, -1.2, 1.7, 2.4));
}

}  // namespace assets
