// Page 72: grey that belongs to a group: equal grey squares in the middle of two chequerboards.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu072(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 4.4);
    // Two chequerboards of 5 x 5 with a grey square in the middle. On the left it takes the place of
    // a black square: white along its four sides, black only at its corners. On the right, the
    // other way round.
    const double cell = 0.84, board = 5 * cell;
    for (int side = 0; side < 2; ++side) {
        const QPointF corner(side == 0 ? -5.3 : 5.3 - board, -board / 2);
        page.pen(QColor(0x90, 0x90, 0x90), 0);
        page.brush(side == 0 ? Qt::white : Qt::black);
        f.rect(QRectF(corner, QSizeF(board, board)));
        page.fillOnly(side == 0 ? Qt::black : Qt::white);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                if ((i + j) % 2 == 0 && !(i == 2 && j == 2))
                    f.rect(QRectF(corner + QPointF(i * cell, j * cell), QSizeF(cell, cell)));
        page.fillOnly(QColor(0x80, 0x80, 0x80));
        f.rect(QRectF(corner + QPointF(2 * cell, 2 * cell), QSizeF(cell, cell)));
    }
}

}  // namespace assets
