// Page 99: Plateau's spiral: a spiral that, turning, leaves an aftereffect of growing or shrinking.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu099(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 5.4, 5.4, 2600);
    page.pen(Qt::black, 0);
    page.brush(Qt::white);
    f.circle(QPointF(0, 0), 2.65);
    QPolygonF spiral;
    for (int i = 0; i <= 600; ++i) {
        const double a = i * 4 * 2 * M_PI / 600;
        const double r = 2.55 * i / 600.0;
        spiral << QPointF(std::cos(a), std::sin(a)) * r;
    }
    motif::stroke(f, spiral, 0.22, Qt::black, false);
}

}  // namespace assets
