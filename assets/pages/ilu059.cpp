// Page 59: White's illusion: equal grey bars on black stripes and on white stripes.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu059(Page& page)
{
    // A grating of kStripes horizontal stripes, black and white by turns (about 8 pixels each at the
    // reader's size), with grey bars kBar stripes long in place of pieces of stripes: down the left,
    // on the black stripes; down the right, on the white ones.
    constexpr int kStripes = 24, kFirstBar = 6, kLastBar = 17;
    constexpr double kWidth = 10, kHeight = 4.8, kH = kHeight / kStripes, kBar = 4 * kH;
    // Its bottom kept clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -70), kWidth, kHeight);
    const double top = -kHeight / 2;
    page.fillOnly(Qt::black);
    for (int i = 0; i < kStripes; i += 2)
        f.rect(QRectF(-kWidth / 2, top + i * kH, kWidth, kH));
    page.pen(Qt::black, 0);
    page.noBrush();
    f.rect(QRectF(-kWidth / 2, top, kWidth, kHeight));
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    for (int i = kFirstBar; i <= kLastBar; ++i) {
        const bool onBlack = i % 2 == 0;
        f.rect(QRectF((onBlack ? -kWidth / 4 : kWidth / 4) - kBar / 2, top + i * kH, kBar, kH));
    }
}

}  // namespace assets
