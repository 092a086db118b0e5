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
    // Each square in the middle of its field.
    page.fillOnly(Qt::white);
    f.rect(QRectF(-3.9, -1.1, 2.2, 2.2));
    page.fillOnly(Qt::black);
    f.rect(QRectF(1.7, -1.1, 2.2, 2.2));
}

}  // namespace assets
