// Page 84: irradiation: a white square on black and an equal black square on white.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu084(Page& page)
{
    // Its bottom kept clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -70), 11, 4.4);
    motif::blackAndWhiteFields(page, f, 0.6);  // set well apart, as the panels of page 69
    // Each square in the middle of its field, a quarter of the field's height across: the spread at
    // a light edge is small and fixed, so it shows on a small square and is lost on a large one.
    constexpr double side = 1.1;
    page.fillOnly(Qt::white);
    f.rect(QRectF(-2.8 - side / 2, -side / 2, side, side));
    page.fillOnly(Qt::black);
    f.rect(QRectF(2.8 - side / 2, -side / 2, side, side));
}

}  // namespace assets
