// Page 103: oscillating rings. The ring picture and its buttons are live, in the middle of the
// page; what to do stands on its left, what to see on its right. The ring picture is a drawing of its own.

#include <cmath>

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu103(Page& page)
{
    page.heading();
    const double below = page.title() + 120;
    page.continua();
    // The ring box spans 2880 to 6132 twips across the page picture: what to do on its left, what to
    // see on its right.
    const double right = fromPictureTwips(QPointF(2880, 0)).x() - 110;
    const double left = fromPictureTwips(QPointF(6132, 0)).x() + 110;
    page.body(page.paragraph(0), QRectF(kLeft, below, right - kLeft, 0));
    page.body(page.paragraph(1), QRectF(left, below, kRight - left, 0));
}

// The ring picture, 6255 units square at 1440 to the inch: fifteen concentric circles one pen wide
// around a small white disc with a black rim and a black dot. The live page shows it in a box of
// 3252 x 3132 twips (about 217 x 209 pixels) and shakes it by 100 twips, about the spacing of the
// circles, so that near the horizontal the shaken circles land on their neighbours and look still,
// while on the diagonals they do not: four ghostly blades. The spacing drifts a little from circle
// to circle so that the blades wander, as the page says.
//
// A picture is stretched over its box axis by axis, and that box is 3.8 % wider than tall: every
// round shape is drawn that much narrower across, so that on the screen the rings are true circles.
QByteArray ilu103Rings()
{
    constexpr int kSide = 6255;
    constexpr double kCentre = kSide / 2.0;
    constexpr double kBoxWidth = 3252, kBoxHeight = 3132;  // the live page's box, in twips
    constexpr double kAcross = kBoxHeight / kBoxWidth;
    Canvas c(QRect(0, 0, kSide, kSide), QRect(0, 0, kSide, kSide));
    const auto ring = [&c](double radius) {
        c.ellipse(QRectF(kCentre - radius * kAcross, kCentre - radius, 2 * radius * kAcross, 2 * radius));
    };
    c.strokeOnly(Qt::black, 0);
    constexpr double kFirst = 420, kLast = 3080;
    for (int i = 0; i < 15; ++i) {
        const double even = kFirst + (kLast - kFirst) * i / 14;
        const double wobble = i == 0 || i == 14 ? 0 : 22 * std::sin(i * 1.9);
        ring(even + wobble);
    }
    c.pen(Qt::black, 60);
    c.brush(Qt::white);
    ring(230);
    c.fillOnly(Qt::black);
    ring(70);
    return c.finish();
}

}  // namespace assets
