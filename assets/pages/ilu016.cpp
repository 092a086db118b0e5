// Page 16: Shepard's tables: two tables whose tops are the same parallelogram, one turned a quarter
// round. The left top's long side climbs into depth; the right one's runs across, its short side
// foreshortened, so the left table looks long and narrow and the right one nearly square.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {
namespace {

// The top: long side 4.2 units at 60 degrees above the horizontal, short side 2.1 units falling
// 20 degrees to the right (in page directions, y down); 80 degrees between them.
constexpr double kLong = 4.2, kShort = 2.1;
constexpr double kThickness = 0.32, kLegLength = 1.75, kLegWidth = 0.24, kLegInset = 0.22;

QPointF polar(double length, double degrees)
{
    const double a = degrees * M_PI / 180;
    return QPointF(length * std::cos(a), -length * std::sin(a));
}

// A quarter turn in the page's square units.
QPointF turned(QPointF v) { return QPointF(-v.y(), v.x()); }

const QColor kTop(0xC8, 0x8A, 0x4A), kLongFace(0x8E, 0x5A, 0x2C), kShortFace(0x74, 0x47, 0x22),
    kLeg(0x5B, 0x3A, 0x1E), kEdge(0x3B, 0x25, 0x12);

// A table whose top is the parallelogram o, o + v1, o + v1 + v2, o + v2: the legs under the four
// corners (set in a little), the thickness of the top under the edges that face the viewer, the top.
void table(Page& page, Figure& f, QPointF o, QPointF v1, QPointF v2)
{
    const QPolygonF top({o, o + v1, o + v1 + v2, o + v2});
    const QPointF middle = o + (v1 + v2) / 2;
    const QPointF down(0, kThickness);
    // Legs first: the top and its faces hide what of them they cover, as in the room.
    for (const QPointF& corner : top) {
        const QPointF in = middle - corner;
        const QPointF foot = corner + in * (kLegInset / std::hypot(in.x(), in.y())) + down;
        page.pen(kEdge, 0);
        page.brush(kLeg);
        f.polygon(QPolygonF({foot - QPointF(kLegWidth / 2, 0), foot + QPointF(kLegWidth / 2, 0),
                             foot + QPointF(kLegWidth / 2, kLegLength), foot + QPointF(-kLegWidth / 2, kLegLength)}));
    }
    // An edge shows its face when the top lies above it, that is, when its outward side looks down
    // the page.
    const double turn = v1.x() * v2.y() - v1.y() * v2.x();  // > 0: the corners go round clockwise
    for (int i = 0; i < 4; ++i) {
        const QPointF a = top[i], b = top[(i + 1) % 4];
        const QPointF outward = turn > 0 ? QPointF(b.y() - a.y(), a.x() - b.x()) : QPointF(a.y() - b.y(), b.x() - a.x());
        if (outward.y() <= 0)
            continue;
        page.pen(kEdge, 0);
        page.brush(std::hypot(b.x() - a.x(), b.y() - a.y()) > (kLong + kShort) / 2 ? kLongFace : kShortFace);
        f.polygon(QPolygonF({a, b, b + down, a + down}));
    }
    page.pen(kEdge, 0);
    page.brush(kTop);
    f.polygon(top);
}

}  // namespace

void ilu016(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 6.5);
    const QPointF longSide = polar(kLong, 60), shortSide = polar(kShort, -20);
    // Left: the long side recedes. Right: the same top turned by 90 degrees, so its long side runs
    // across and its short side recedes.
    table(page, f, QPointF(-5.2, 0.43), shortSide, longSide);
    table(page, f, QPointF(1.6, -3.07), turned(longSide), turned(shortSide));
}

}  // namespace assets
