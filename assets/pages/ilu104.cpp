// Page 104: alternating ring pairs. The page drawing shows both rings at rest where the live
// pictures appear (the upper ring alone, the lower one with a still central disc); the text stands
// on the left of the buttons.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {
namespace {

// A ring of coloured bars, as the live pictures draw it in its first position.
void barRing(Canvas& c, const QRectF& twipsBox, bool centralDisc)
{
    const QRectF box = fromPictureTwips(twipsBox);
    Figure f(c, box.center(), box.height() / 2);
    const QColor colours[] = {QColor(0xD7, 0x26, 0x1E), QColor(0xF2, 0xB7, 0x05), QColor(0x1E, 0x8C, 0x45),
                              QColor(0x1F, 0x5F, 0xBF)};
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * M_PI * i / 12;
        const QPointF dir(std::cos(a), std::sin(a));
        f.bar(dir * 0.45, dir * 0.9, 0.14, colours[i % 4]);
    }
    if (centralDisc) {
        c.fillOnly(QColor(0x55, 0x60, 0x78));
        f.circle({0, 0}, 0.28);
    }
}

}  // namespace

void ilu104(Page& page)
{
    page.heading();
    page.title();
    page.continua();
    barRing(page, QRectF(6340, 1000, 1700, 1700), false);
    barRing(page, QRectF(6400, 4000, 1700, 1700), true);
    const double right = fromPictureTwips(QPointF(5160, 0)).x() - 150;
    page.body(QRectF(kLeft, 1060, right - kLeft, 0));
}

}  // namespace assets
