// Page 53: simultaneous contrast: the same grey square on black and on white.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu053(Page& page)
{
    // Its bottom kept clear of "continúa", with air between it and the text above.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 60, 0, -70), 11, 4.4 * 1.05);
    // One field, black on the left and white on the right, meeting along a straight edge; a thin
    // grey outline keeps the white half off the page. The two small grey squares sit side by side,
    // each well inside its own half, so that the eye compares them across the edge.
    page.pen(QColor(0x90, 0x90, 0x90), 0);
    page.brush(Qt::white);
    f.rect(QRectF(-5.3, -2.2, 10.6, 4.4));
    page.fillOnly(Qt::black);
    f.rect(QRectF(-5.3, -2.2, 5.3, 4.4));
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    const double side = 0.9, apart = 1.8;  // the squares' centres lie `apart` units either side of the edge
    f.rect(QRectF(-apart - side / 2, -side / 2, side, side));
    f.rect(QRectF(apart - side / 2, -side / 2, side, side));
}

}  // namespace assets
