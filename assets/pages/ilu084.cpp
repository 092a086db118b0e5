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
    motif::blackAndWhiteFields(page, f);
    page.fillOnly(Qt::white);
    f.rect(QRectF(-3.8, -1.1, 2.2, 2.2));
    page.fillOnly(Qt::black);
    f.rect(QRectF(1.6, -1.1, 2.2, 2.2));
}

}  // namespace assets
