// Page 35: Giovanelli's illusion: dots on one straight line, each inside a circle at another height.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu035(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 4);
    const double heights[] = {0.45, -0.4, 0.3, -0.5, 0.5, -0.3, 0.4};
    for (int i = 0; i < 7; ++i) {
        const double x = -5.1 + i * 1.7;
        f.ring(QPointF(x, heights[i]), 0.62, 0.7, kBlue);
        page.fillOnly(kInk);
        f.circle(QPointF(x, 0), 0.13);
    }
}

}  // namespace assets
