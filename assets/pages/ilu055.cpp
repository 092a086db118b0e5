// Page 55: simultaneous colour contrast: the same grey on red and on green.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu055(Page& page)
{
    // Its bottom kept clear of "continúa", with air between it and the text above.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 60, 0, -70), 11, 4.4 * 1.05);
    // The induced colour is strongest when the grey differs from its ground in hue alone, and
    // stronger still under a thin white veil, as under tissue paper. The whole figure is drawn as
    // seen through one: the red (224, 64, 64), the green (44, 140, 60) and the grey (124), which
    // share a relative luminance of 0.20, are each mixed 30 % with white, the green and the grey
    // then nudged by a step or two so that the three again share one luminance, now about 0.33.
    // The patches are small against their grounds.
    const QColor red(0xE9, 0x79, 0x79), green(0x67, 0xAA, 0x73), grey(0x9B, 0x9B, 0x9B);
    page.fillOnly(red);
    f.rect(QRectF(-5.3, -2.2, 5.2, 4.4));
    page.fillOnly(green);
    f.rect(QRectF(0.1, -2.2, 5.2, 4.4));
    page.fillOnly(grey);
    const double side = 0.72;
    f.rect(QRectF(-2.7 - side / 2, -side / 2, side, side));
    f.rect(QRectF(2.7 - side / 2, -side / 2, side, side));
}

}  // namespace assets
