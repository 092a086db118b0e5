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
    // Both lines are 2 kHalf long, each touching the facing sides of its two squares at their
    // middle, so the gap between the squares is the line itself. The lower figure sits kShift to the
    // right, so that no end of one line stands straight above an end of the other as a ruler.
    constexpr double kHalf = 3.2, kLarge = 2.2, kSmall = 0.6, kLine = 0.1, kShift = 1.8;
    constexpr double largeY = -1.2, smallY = 1.6, largeX = -0.1, smallX = largeX + kShift;
    page.fillOnly(kBlue);
    f.rect(QRectF(largeX - kHalf - kLarge, largeY - kLarge / 2, kLarge, kLarge));
    f.rect(QRectF(largeX + kHalf, largeY - kLarge / 2, kLarge, kLarge));
    f.rect(QRectF(smallX - kHalf - kSmall, smallY - kSmall / 2, kSmall, kSmall));
    f.rect(QRectF(smallX + kHalf, smallY - kSmall / 2, kSmall, kSmall));
    f.bar(QPointF(largeX - kHalf, largeY), QPointF(largeX + kHalf, largeY), kLine, kInk);
    f.bar(QPointF(smallX - kHalf, smallY), QPointF(smallX + kHalf, smallY), kLine, kInk);
}

}  // namespace assets
