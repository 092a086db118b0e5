// Page 91: Benham's disc: black and white only; turning, it shows colours.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu091(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextLeft, 5.4, 5.4, 2600);
    const double R = 2.6;
    page.pen(Qt::black, 0);
    page.brush(Qt::white);
    f.circle(QPointF(0, 0), R);
    page.fillOnly(Qt::black);
    QPolygonF half;
    half << QPointF(0, 0);
    for (int i = 0; i <= 40; ++i) {
        const double a = M_PI / 2 + M_PI * i / 40;
        half << QPointF(std::cos(a), std::sin(a)) * R;
    }
    f.polygon(half);
    // Three arcs in each of the four quarters of the white half, further out in each quarter.
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 3; ++k) {
            const double r = 0.6 + q * 0.5 + k * 0.14;
            const double a0 = -M_PI / 2 + q * M_PI / 4, a1 = a0 + M_PI / 4;
            QPolygonF arc;
            for (int i = 0; i <= 10; ++i) {
                const double a = a0 + (a1 - a0) * i / 10;
                arc << QPointF(std::cos(a), std::sin(a)) * r;
            }
            for (int i = 0; i < 10; ++i)
                f.bar(arc[i], arc[i + 1], 0.06, kInk);
        }
}

}  // namespace assets
