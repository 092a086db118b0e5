// Page 55: simultaneous colour contrast: the same grey on red and on green.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu055(Page& page)
{
    // Its bottom kept clear of "continúa", with air between it and the text above.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 60, 0, -70), 11, 4.4 * 1.05);
    // The induced colour is strongest when the grey differs from its ground in hue alone: the red,
    // the green and the grey all have the same relative luminance, 0.20, and the patches are small
    // against their grounds.
    const QColor red(0xE0, 0x40, 0x40), green(0x2C, 0x8C, 0x3C), grey(0x7C, 0x7C, 0x7C);
    page.fillOnly(red);
    f.rect(QRectF(-5.3, -2.2, 5.2, 4.4));
    page.fillOnly(green);
    f.rect(QRectF(0.1, -2.2, 5.2, 4.4));
    page.fillOnly(grey);
    f.rect(QRectF(-2.7 - 0.45, -0.45, 0.9, 0.9));
    f.rect(QRectF(2.7 - 0.45, -0.45, 0.9, 0.9));
}

}  // namespace assets
