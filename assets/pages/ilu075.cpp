// Page 75: coloured shadows: a cylinder lit by a red lamp and a white lamp casts two shadows on
// the floor; the one only the white lamp reaches is grey, yet looks blue-green on the red floor.

#include <QImage>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace shadows75 {

// The scene is lit additively, in linear light: every point of it gets the red lamp's light and
// the white lamp's, each as much as reaches it. On the floor the red lamp gives (kRed, 0, 0) and
// the white lamp (kWhite, kWhite, kWhite), a fifth of the floor's red: together they make a clearly
// red floor (235, 113, 113). Where the cylinder hides the red lamp only the white light is left, a
// neutral grey (113), the floor's own green and blue, whose lightness (CIE L*) is 77 % of the
// floor's. Where it hides the white lamp only the red light is left, a deeper red (213, 0, 0).
constexpr double kWhite = 0.165, kRed = 0.83077 - kWhite;

// The floor in units: the cylinder stands on it, the lamps' badges below it.
const QRectF kFloor(-3, -2.75, 6, 4.95);
constexpr double kRadius = 0.7, kFlat = 0.38;  // the base, seen as an ellipse
constexpr double kHeight = 2.0;
const QPointF kBase(-0.9, 1.0);

// A lamp in front of the cylinder, `side` radians to one side of the viewer (negative: to the
// left) and `elevation` above the floor; it throws the cylinder's shadow backwards and away from it.
struct Lamp {
    double side, elevation;
};
// The red lamp is the lower, so that the grey shadow it leaves is long and wide; it still ends,
// soft edge and all, half a unit inside the floor, so that only the red floor lies round it. The
// white lamp is higher and its red shadow shorter.
const Lamp kRedLamp{qDegreesToRadians(-30.0), qDegreesToRadians(22.0)};
const Lamp kWhiteLamp{qDegreesToRadians(25.0), qDegreesToRadians(42.0)};
// The cylinder is a lighter material than the floor, so that its top stands out.
constexpr double kAlbedo = 1.3;
constexpr int kPixelsPerUnit = 100;
// The dark grey surround round the floor, and its width in units.
constexpr int kSurround = 55;
constexpr double kBorder = 0.35;

int srgb(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    return int(std::lround(255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055)));
}

QRgb lit(double red, double white)
{
    return qRgb(srgb(red * kRed + white * kWhite), srgb(white * kWhite), srgb(white * kWhite));
}

// How much of `lamp`'s light reaches the floor point (u across, v away from the viewer, in units
// from the centre of the base): the cylinder's shadow is the base circle swept along the floor
// away from the lamp, as far as the shadow of its top; its edge softens as it gets further from
// the foot, as a lamp of some size makes it.
double reach(double u, double v, const Lamp& lamp)
{
    const double length = kHeight / std::tan(lamp.elevation);
    const double dx = -std::sin(lamp.side) * length, dy = std::cos(lamp.side) * length;
    const double t = std::clamp((u * dx + v * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double inside = std::hypot(u - t * dx, v - t * dy) - kRadius;  // < 0 in the shadow
    const double soft = 0.08 + 0.3 * t;
    const double s = std::clamp(inside / soft + 0.5, 0.0, 1.0);
    return s * s * (3 - 2 * s);
}

// How much of `lamp`'s light the cylinder's side gets where it faces the viewer at angle theta,
// relative to the floor: the cosine between the surface and the lamp.
double onSide(double theta, const Lamp& lamp)
{
    return kAlbedo / std::tan(lamp.elevation) * std::max(0.0, std::cos(theta - lamp.side));
}

// The colour of the scene at a point in units: the cylinder's top, its side, or the floor.
QRgb scene(QPointF p)
{
    const double x = (p.x() - kBase.x()) / kRadius;
    const double top = kBase.y() - kHeight;
    const double depth = kFlat * std::sqrt(std::max(0.0, 1 - x * x));
    if (std::abs(x) < 1 && std::hypot(x, (p.y() - top) / kFlat) <= 1)
        return lit(kAlbedo, kAlbedo);  // lit from above like the floor
    if (std::abs(x) < 1 && p.y() > top && p.y() <= kBase.y() + depth) {
        const double theta = std::asin(x);
        return lit(onSide(theta, kRedLamp), onSide(theta, kWhiteLamp));
    }
    const double u = p.x() - kBase.x(), v = (kBase.y() - p.y()) * kRadius / kFlat;
    return lit(reach(u, v, kRedLamp), reach(u, v, kWhiteLamp));
}

// The scene as a picture, each pixel the mean of four samples so that the cylinder's outline is smooth.
QImage picture()
{
    QImage img(int(kFloor.width() * kPixelsPerUnit), int(kFloor.height() * kPixelsPerUnit), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPointF d : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
                const QRgb c = scene(kFloor.topLeft() + (QPointF(x, y) + d) / kPixelsPerUnit);
                r += qRed(c), g += qGreen(c), b += qBlue(c);
            }
            img.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
        }
    return img;
}

}  // namespace shadows75

void ilu075(Page& page)
{
    using namespace shadows75;
    Figure f = page.figure(Arrangement::TextLeft, 6.8, 6.4, 2100);
    // A wide dark surround, so that the eye takes its white from the scene's own light and not
    // from the page's white, which touches neither the floor nor its shadows.
    page.fillOnly(QColor(kSurround, kSurround, kSurround));
    f.rect(kFloor.adjusted(-kBorder, -kBorder, kBorder, kBorder));
    f.image(kFloor, picture());

    // The two lamps, in front of the scene: red on the left, white on the right.
    const double y = kFloor.bottom() + kBorder + 0.3;
    page.pen(QColor(0x60, 0x60, 0x60), 6);
    page.brush(QColor(230, 40, 40));
    f.circle(QPointF(-2.75, y), 0.17);
    page.brush(Qt::white);
    f.circle(QPointF(2.75, y), 0.17);
    page.text(f.at(-2.5, y) + QPointF(0, 35), QStringLiteral("luz roja"), style::caption);
    page.textRight(f.at(2.5, y) + QPointF(0, 35), QStringLiteral("luz blanca"), style::caption);
}

}  // namespace assets
