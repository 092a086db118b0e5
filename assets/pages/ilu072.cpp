// Page 72: grey that belongs to a group: equal grey squares in the middle of two chequerboards.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu072(Page& page)
{
    // The figure's box fills the height left under the text; the boards, a little smaller, stand
    // 13 checks apart and a little above the box's middle, so that they end well clear of "continúa".
    Figure f = page.figure(Arrangement::TextTop, 10.6, 4.2);
    // Two chequerboards of 19 x 19 fine checks (about 9 pixels at the reader's size: the effect
    // needs small checks) with a grey check in the middle. On the left it takes the place of a
    // black check: white along its four sides, black only at its corners. On the right, the other
    // way round.
    constexpr int kChecks = 19, kMiddle = kChecks / 2;
    const double cell = 0.2, board = kChecks * cell, margin = 0.2, lift = 0.1;
    for (int side = 0; side < 2; ++side) {
        const QPointF corner(side == 0 ? -5.3 + margin : 5.3 - margin - board, -board / 2 - lift);
        page.pen(QColor(0x90, 0x90, 0x90), 0);
        page.brush(side == 0 ? Qt::white : Qt::black);
        f.rect(QRectF(corner, QSizeF(board, board)));
        page.fillOnly(side == 0 ? Qt::black : Qt::white);
        for (int i = 0; i < kChecks; ++i)
            for (int j = 0; j < kChecks; ++j)
                if ((i + j) % 2 == 0 && !(i == kMiddle && j == kMiddle))
                    f.rect(QRectF(corner + QPointF(i * cell, j * cell), QSizeF(cell, cell)));
        page.fillOnly(QColor(0x80, 0x80, 0x80));
        f.rect(QRectF(corner + QPointF(kMiddle * cell, kMiddle * cell), QSizeF(cell, cell)));
    }
}

}  // namespace assets
