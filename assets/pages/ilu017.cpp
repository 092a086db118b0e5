// Page 17: the curvature illusion: three arcs of circles of the same radius.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu017(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 11, 5.2);
    const double radius = 6;
    const double spans[] = {24, 56, 112};
    for (int k = 0; k < 3; ++k) {
        const double span = spans[k] * M_PI / 180;
        const QPointF centre(0, -2.3 + k * 1.0 + radius);
        QPolygonF arc;
        for (int i = 0; i <= 60; ++i) {
            const double a = -M_PI / 2 - span / 2 + span * i / 60;
            arc << centre + QPointF(std::cos(a), std::sin(a)) * radius;
        }
        f.polylineStroke(arc, 0.13, k == 1 ? kRed : kInk);
    }
}

}  // namespace assets
