// Page 98: Leviant's Enigma: fine black and white rays crossed by three plain violet rings, in
// which something seems to stream round while the gaze rests on the centre.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu098(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 5.6, 5.6, 2500);
    const double radius = 2.8;
    const int rays = 72;  // black rays; as many white ones between them
    page.fillOnly(Qt::white);
    f.circle(QPointF(0, 0), radius);
    for (int i = 0; i < rays; ++i) {
        const double a0 = 2 * M_PI * i / rays;
        motif::sector(f, QPointF(0, 0), 0, radius, a0, a0 + M_PI / rays, Qt::black);
    }
    // Three rings across the rays, each a plain violet band edged by a thin dark blue line.
    const QColor violet(0x8C, 0x5A, 0xD2), edge(0x24, 0x24, 0x8C);
    const double band = 0.075 * radius, line = 0.012 * radius;
    for (double at : {0.40, 0.63, 0.86}) {
        const double mid = at * radius;
        f.ring(QPointF(0, 0), mid - band / 2 - line, mid + band / 2 + line, edge);
        f.ring(QPointF(0, 0), mid - band / 2, mid + band / 2, violet);
    }
    // A plain centre with a point to look at.
    page.fillOnly(Qt::white);
    f.circle(QPointF(0, 0), 0.2 * radius);
    f.ring(QPointF(0, 0), 0.2 * radius - line, 0.2 * radius, edge);
    page.fillOnly(Qt::black);
    f.circle(QPointF(0, 0), 0.05);
}

}  // namespace assets
