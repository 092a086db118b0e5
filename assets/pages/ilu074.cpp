// Page 74: apparent transparency: four well-chosen greys look like a sheet over two squares.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu074(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 7, 5, 2500);
    page.fillOnly(QColor(0x30, 0x30, 0x30));
    f.rect(QRectF(-3.2, -2.2, 3.2, 3.2));
    page.fillOnly(QColor(0xE0, 0xE0, 0xE0));
    f.rect(QRectF(0, -2.2, 3.2, 3.2));
    page.fillOnly(QColor(0x5A, 0x5A, 0x5A));
    f.rect(QRectF(-1.6, -0.8, 1.6, 3.0));
    page.fillOnly(QColor(0xA8, 0xA8, 0xA8));
    f.rect(QRectF(0, -0.8, 1.6, 3.0));
}

}  // namespace assets
