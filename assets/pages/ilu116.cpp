// Page 116: the McCollough effect: red vertical and green horizontal stripes, then a black and white test.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu116(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 12, 3.6);
    // Every stripe, coloured or black and white, is 0.4 units wide: the test stripes are as wide as
    // the stripes one adapts to, which the effect depends on.
    const double w = 0.4, side = 8 * w;
    const QColor red(0xE0, 0x20, 0x20), green(0x20, 0xB0, 0x30);
    auto stripes = [&](const QRectF& box, bool vertical, const QColor& light) {
        page.fillOnly(Qt::black);
        f.rect(box);
        page.fillOnly(light);
        const int count = int(std::lround((vertical ? box.width() : box.height()) / w));
        for (int i = 1; i < count; i += 2)
            f.rect(vertical ? QRectF(box.left() + i * w, box.top(), w, box.height()) : QRectF(box.left(), box.top() + i * w, box.width(), w));
    };
    stripes(QRectF(-6, -1.6, side, side), true, red);
    stripes(QRectF(-1.6, -1.6, side, side), false, green);
    // The test: black and white, vertical and horizontal in a chequer of four.
    const QPointF test(2.8, -1.6);
    for (int q = 0; q < 4; ++q)
        stripes(QRectF(test + QPointF((q % 2) * side / 2, (q / 2) * side / 2), QSizeF(side / 2, side / 2)), q == 0 || q == 3, Qt::white);
    page.strokeOnly(Qt::black, 0);
    f.rect(QRectF(test, QSizeF(side, side)));
}

}  // namespace assets
