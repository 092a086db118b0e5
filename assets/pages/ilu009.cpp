// Page 9: Baldwin's illusion: equal lines between large and between small squares.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu009(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 11, 5);
    // Both lines run from -kHalf to kHalf, each touching the facing sides of its two squares at
    // their middle, so the gap between the squares is the line itself.
    constexpr double kHalf = 3.2, kLarge = 2.2, kSmall = 0.6, kLine = 0.1;
    constexpr double largeY = -1.2, smallY = 1.6;
    page.fillOnly(kBlue);
    f.rect(QRectF(-kHalf - kLarge, largeY - kLarge / 2, kLarge, kLarge));
    f.rect(QRectF(kHalf, largeY - kLarge / 2, kLarge, kLarge));
    f.rect(QRectF(-kHalf - kSmall, smallY - kSmall / 2, kSmall, kSmall));
    f.rect(QRectF(kHalf, smallY - kSmall / 2, kSmall, kSmall));
    f.bar(QPointF(-kHalf, largeY), QPointF(kHalf, largeY), kLine, kInk);
    f.bar(QPointF(-kHalf, smallY), QPointF(kHalf, smallY), kLine, kInk);
}

}  // namespace assets
