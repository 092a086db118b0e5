// Page 71: Adelson's chequer-shadow: squares A and B of the same grey, B in the shadow of a cylinder.

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace {

// The board, seen from above at an angle: board point (s, t), 0..5 each way, lies at
// kFront + s * kAlongS + t * kAlongT in the picture. Square (i, j) is dark when i + j is even.
constexpr int kSquares = 5;
const QPointF kFront(260, 366);
const QPointF kAlongS(50, -28), kAlongT(-50, -28);
constexpr int kDark = 120, kLight = 200;
constexpr double kShadowDim = 0.6;  // a light square in the shadow: 200 x 0.6 = 120, the grey of A

// The cylinder stands on the middle of square (3, 2); the light comes from the right, so the
// shadow runs along -s +t, to the left in the picture, over square B = (2, 3).
const QPointF kFoot(3.5, 2.5);
constexpr double kCore = 0.85;      // half width of the full shadow, board units
constexpr double kPenumbra = 0.45;  // width of its soft edge
constexpr double kLength = 2.2;     // full shadow up to here from the foot, then fading out
constexpr double kFade = 0.9;

double smooth(double x) { x = std::clamp(x, 0.0, 1.0); return x * x * (3 - 2 * x); }

// How much light reaches board point (s, t): 1 in the open, kShadowDim in the full shadow.
double light(double s, double t)
{
    const double along = ((kFoot.x() - s) + (t - kFoot.y())) / std::sqrt(2.0);
    const double across = std::abs((s - kFoot.x()) + (t - kFoot.y())) / std::sqrt(2.0);
    // The shadow starts under the cylinder (its radius is 0.6), so its beginning never shows.
    const double inside = smooth((along + 0.45) / 0.3) * (1 - smooth((across - kCore) / kPenumbra)) *
                          (1 - smooth((along - kLength) / kFade));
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
    constexpr int kW = 520, kH = 390, kSub = 4;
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
    // The board's two near sides, so that it reads as a slab seen from above.
    const QPointF down(0, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawPolygon(QPolygonF({picture(0, kSquares), picture(0, 0), picture(0, 0) + down, picture(0, kSquares) + down}));
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygonF({picture(0, 0), picture(kSquares, 0), picture(kSquares, 0) + down, picture(0, 0) + down}));

    // The cylinder, lit from the right.
    const QPointF foot = picture(kFoot.x(), kFoot.y());
    const double r = 34, h = 170, ry = 12;
    QLinearGradient side(foot.x() - r, 0, foot.x() + r, 0);
    side.setColorAt(0, QColor(30, 90, 40));
    side.setColorAt(0.7, QColor(110, 200, 110));
    side.setColorAt(1, QColor(80, 160, 85));
    p.setBrush(side);
    p.drawEllipse(QRectF(foot.x() - r, foot.y() - ry, 2 * r, 2 * ry));
    p.drawRect(QRectF(foot.x() - r, foot.y() - h, 2 * r, h));
    p.setBrush(QColor(150, 220, 150));
    p.drawEllipse(QRectF(foot.x() - r, foot.y() - h - ry, 2 * r, 2 * ry));

    // The letters, the same on both squares.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    for (const auto& [square, letter] : {std::pair{QPointF(1.5, 1.5), QStringLiteral("A")}, std::pair{QPointF(2.5, 3.5), QStringLiteral("B")}}) {
        const QPointF c = picture(square.x(), square.y());
        p.drawText(QRectF(c.x() - 20, c.y() - 14, 40, 28), Qt::AlignCenter, letter);
    }
    return img;
}

}  // namespace

void ilu071(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 5.2, 3.9, 2500);
    f.image(QRectF(-2.6, -1.95, 5.2, 3.9), board());
}

}  // namespace assets
