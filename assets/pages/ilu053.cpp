// Page 53: simultaneous contrast: the same grey square on black and on white.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu053(Page& page)
{
    // Its bottom kept clear of "continúa", with air between it and the text above.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 60, 0, -70), 11, 4.4 * 1.05);
    motif::blackAndWhiteFields(page, f);
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    f.rect(QRectF(-3.3, -0.6, 1.2, 1.2));
    f.rect(QRectF(2.1, -0.6, 1.2, 1.2));
}

}  // namespace assets
