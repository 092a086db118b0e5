// Page 71: Adelson's checker-shadow: squares A and B of the same grey, B in the shadow of a cylinder.

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace checker {

// The board, seen from above at an angle: board point (s, t), 0..7 each way, lies at
// kFront + s * kAlongS + t * kAlongT in the picture. Square (i, j) is dark when i + j is even.
constexpr int kSquares = 7;
constexpr int kW = 740, kH = 640;
const QPointF kFront(370, 610);
const QPointF kAlongS(50, -34), kAlongT(-50, -34);
constexpr int kDark = 120, kLight = 200;
constexpr double kShadowDim = 0.6;  // a light square in the full shadow: 200 x 0.6 = 120, the grey of A

// The cylinder stands on the middle of square (5, 4), its radius 0.8 squares. The light comes from
// high up on the right and behind, so the cylinder casts its shadow across the floor, down to the
// left in the picture: a band with rounded ends from its foot to the outline of its top laid on the
// floor. The light is broad, a bright sky more than a lamp, so the band widens away from the foot,
// from the cylinder's own width to one and a half times it, and B = (2, 5) and the squares around
// it lie well inside the full shadow.
const QPointF kFoot(5.5, 4.5);
// A is a dark square in the open, B a light one in the full shadow.
const QPointF kSquareA(3, 1), kSquareB(2, 5);
constexpr double kRadius = 0.8;
const QPointF kShadowDir = QPointF(-1, 0.33) / std::hypot(1.0, 0.33);
constexpr double kShadowLength = 3.9;  // from the foot to the centre of the top's shadow
constexpr double kWidening = 1.5;      // the band's width far from the foot, against the cylinder's
constexpr double kWidenOver = 2.0;     // the distance from the foot over which the band widens
constexpr double kPenumbra = 0.55;     // width of the soft edge, outwards from the band's edge

double smooth(double x) { x = std::clamp(x, 0.0, 1.0); return x * x * (3 - 2 * x); }

// How much light reaches board point (s, t): 1 in the open, kShadowDim in the full shadow.
double light(double s, double t)
{
    const QPointF d(s - kFoot.x(), t - kFoot.y());
    const double along = std::clamp(d.x() * kShadowDir.x() + d.y() * kShadowDir.y(), 0.0, kShadowLength);
    const double distance = std::hypot(d.x() - along * kShadowDir.x(), d.y() - along * kShadowDir.y());
    // The band and its soft edge widen with the distance from the foot, as a real shadow under a broad light.
    const double half = kRadius * (1 + (kWidening - 1) * smooth(along / kWidenOver));
    const double soft = kPenumbra * (0.5 + along / kShadowLength);
    const double inside = 1 - smooth((distance - (half - 0.05)) / soft);
    return 1 - (1 - kShadowDim) * inside;
}

// Board coordinates of a picture point (the inverse of the board's mapping).
QPointF boardAt(QPointF p)
{
    const QPointF d = p - kFront;
    const double det = kAlongS.x() * kAlongT.y() - kAlongT.x() * kAlongS.y();
    return QPointF((d.x() * kAlongT.y() - kAlongT.x() * d.y()) / det, (kAlongS.x() * d.y() - d.x() * kAlongS.y()) / det);
}

QPointF picture(double s, double t) { return kFront + kAlongS * s + kAlongT * t; }

QImage board()
{
    constexpr int kSub = 3;
    QImage img(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double sum = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const QPointF b = boardAt(QPointF(x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub));
                    if (b.x() < 0 || b.y() < 0 || b.x() >= kSquares || b.y() >= kSquares) {
                        sum += 255;
                        continue;
                    }
                    const int i = int(b.x()), j = int(b.y());
                    const double grey = (i + j) % 2 == 0 ? kDark : kLight;
                    sum += grey * light(b.x(), b.y());
                }
            const int v = int(std::lround(sum / (kSub * kSub)));
            img.setPixel(x, y, qRgb(v, v, v));
        }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The board's two near sides, so that it reads as a slab seen from above, shaded by the same
    // light as the floor: the right one faces a little towards the light, the left one away from it.
    const QPointF down(0, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygonF({picture(0, kSquares), picture(0, 0), picture(0, 0) + down, picture(0, kSquares) + down}));
    p.setBrush(QColor(100, 100, 100));
    p.drawPolygon(QPolygonF({picture(0, 0), picture(kSquares, 0), picture(kSquares, 0) + down, picture(0, 0) + down}));

    // The cylinder, lit from the right: its foot is the circle of kRadius on the board, an
    // ellipse in the picture.
    const QPointF foot = picture(kFoot.x(), kFoot.y());
    const double r = kRadius * std::hypot(kAlongS.x(), kAlongT.x()), ry = kRadius * std::hypot(kAlongS.y(), kAlongT.y());
    const double h = 210;
    QLinearGradient side(foot.x() - r, 0, foot.x() + r, 0);
    side.setColorAt(0, QColor(25, 75, 32));
    side.setColorAt(0.45, QColor(55, 130, 62));
    side.setColorAt(0.8, QColor(125, 215, 125));
    side.setColorAt(1, QColor(95, 180, 100));
    p.setBrush(side);
    p.drawEllipse(QRectF(foot.x() - r, foot.y() - ry, 2 * r, 2 * ry));
    p.drawRect(QRectF(foot.x() - r, foot.y() - h, 2 * r, h));
    p.setBrush(QColor(150, 220, 150));
    p.drawEllipse(QRectF(foot.x() - r, foot.y() - h - ry, 2 * r, 2 * ry));

    // The letters, the same on both squares, in the upper half of each so that the lower half
    // shows the square's grey unbroken.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    for (const auto& [square, letter] : {std::pair{kSquareA, QStringLiteral("A")}, std::pair{kSquareB, QStringLiteral("B")}}) {
        const QPointF c = picture(square.x() + 0.5, square.y() + 0.5);
        p.drawText(QRectF(c.x() - 20, c.y() - 26, 40, 34), Qt::AlignCenter, letter);
    }
    return img;
}

}  // namespace checker

void ilu071(Page& page)
{
    using namespace checker;
    const double w = 6.0, h = w * kH / kW;
    Figure f = page.figure(Arrangement::TextLeft, w, h, 2000);
    f.image(QRectF(-w / 2, -h / 2, w, h), board());
}

}  // namespace assets
