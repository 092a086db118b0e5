// Page 84: irradiation: a white square on black and an equal black square on white.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu084(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 4.4);
    motif::blackAndWhiteFields(page, f);
    page.fillOnly(Qt::white);
    f.rect(QRectF(-3.8, -1.1, 2.2, 2.2));
    page.fillOnly(Qt::black);
    f.rect(QRectF(1.6, -1.1, 2.2, 2.2));
}

}  // namespace assets
