// Page 64: the scintillating grid: white discs at the crossings of grey streets on black.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace grid64 {

// Ten by ten crossings, about 25 px apart at the reader's size; the grey streets are a quarter of
// the period wide and the white discs half as wide again, so that they stand out of the streets.
constexpr int kLines = 10;
constexpr double kPeriod = 0.57, kStreet = kPeriod / 4, kDisc = 1.55 * kStreet / 2;
constexpr double kHalf = 2.85;  // the black field reaches about two thirds of a period past the grid

double line(int i) { return (i - (kLines - 1) / 2.0) * kPeriod; }

}  // namespace grid64

void ilu064(Page& page)
{
    using namespace grid64;
    Figure f = page.figure(Arrangement::TextLeft, 6, 6, 2600);
    page.fillOnly(Qt::black);
    f.rect(QRectF(-kHalf, -kHalf, 2 * kHalf, 2 * kHalf));
    page.fillOnly(QColor(0x80, 0x80, 0x80));
    for (int i = 0; i < kLines; ++i) {
        f.rect(QRectF(line(i) - kStreet / 2, -kHalf, kStreet, 2 * kHalf));
        f.rect(QRectF(-kHalf, line(i) - kStreet / 2, 2 * kHalf, kStreet));
    }
    page.fillOnly(Qt::white);
    for (int i = 0; i < kLines; ++i)
        for (int j = 0; j < kLines; ++j)
            f.circle(QPointF(line(i), line(j)), kDisc);
}

}  // namespace assets
