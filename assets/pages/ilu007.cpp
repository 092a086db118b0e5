// Page 7: the Oppel-Kundt illusion: a divided and an empty stretch of equal length.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu007(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 14, 3);
    for (double x : {-6.0, 0.0, 6.0})
        f.bar(QPointF(x, -0.9), QPointF(x, 0.9), 0.12, kRed);
    for (int i = 1; i < 12; ++i) {
        const double x = -6 + i * 0.5;
        f.bar(QPointF(x, -0.55), QPointF(x, 0.55), 0.07, kInk);
    }
}

}  // namespace assets
