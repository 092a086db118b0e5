// Page 104: alternating ring pairs. The page drawing shows both rings at rest where the live
// pictures appear (the upper ring alone, the lower one around a still central disc), with the text
// on the left of the buttons, each paragraph beside its pair. The four live pictures are drawings of their own, each wrapping one
// masked bitmap computed here.

#include <QPainter>
#include <algorithm>
#include <QPainterPath>
#include <cmath>

#include "layout.h"
#include "pages.h"

namespace assets {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A smooth pseudo-random height field on the unit square, the same at every call: a few octaves of
// value noise, with folded (ridged) octaves that read as the creases of crumpled paper.
class Crumples {
public:
    double at(double x, double y) const
    {
        double h = 0, amplitude = 1, frequency = 5;
        for (int octave = 0; octave < 5; ++octave) {
            const double n = noise(x * frequency, y * frequency, octave);
            h += amplitude * (octave < 3 ? 1 - 2 * std::abs(n - 0.5) : n);  // ridges, then fine grain
            amplitude *= 0.5;
            frequency *= 2.1;
        }
        return h;
    }

private:
    static double lattice(int x, int y, int octave)
    {
        unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + unsigned(octave) * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
    }
    static double noise(double x, double y, int octave)
    {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        const double a = lattice(x0, y0, octave), b = lattice(x0 + 1, y0, octave);
        const double c = lattice(x0, y0 + 1, octave), d = lattice(x0 + 1, y0 + 1, octave);
        return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
    }
};

// The central disc, `side` pixels square: brown paper lit from the upper left, its creases in light
// and shadow. Computed in coordinates relative to the picture so that both sizes show the same disc.
QImage paperDisc(int side, double radius)
{
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const Crumples paper;
    const double centre = side / 2.0, step = 1.0 / side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
            if (std::hypot(dx, dy) > radius + 1)
                continue;
            const double u = double(x) / side, v = double(y) / side;
            const double h = paper.at(u, v);
            const double gx = (paper.at(u + step, v) - h) / step, gy = (paper.at(u, v + step) - h) / step;
            // Lambert light from the upper left on the surface (x, y, h) scaled to a shallow relief.
            const double nx = -gx * 0.035, ny = -gy * 0.035, nz = 1;
            const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
            const double light = std::clamp((-0.5 * nx - 0.6 * ny + 0.62 * nz) / len, 0.0, 1.0);
            const double k = 0.45 + 0.75 * light;
            const QColor brown(std::clamp(int(158 * k), 0, 255), std::clamp(int(112 * k), 0, 255), std::clamp(int(66 * k), 0, 255));
            img.setPixelColor(x, y, brown);
        }
    return img;
}

// Where the live pictures lie on the page, in twips of the page picture. The lower box is 60 twips
// further right than the upper one; each ring is drawn 30 twips off the middle of its picture,
// towards the other, so that the two rings stand one above the other.
constexpr QRectF kUpper(6340, 1000, 1700, 1700);
constexpr QRectF kLower(6400, 4000, 1700, 1700);
constexpr double kRingX = (kUpper.center().x() + kLower.center().x()) / 2;

// One ring picture, `side` pixels square: a flat olive ring with 24 blue bars 15 degrees apart,
// turned by `turn` degrees, black outlines, white inside and outside; with `disc`, the paper disc in
// the middle. The ring's centre lies `shift` (a fraction of the side) right of the picture's middle.
QImage ringPicture(int side, double turn, bool disc, double shift)
{
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(side * (0.5 + shift), side / 2.0);
    const double outer = side * 0.47, inner = side * 0.31, discRadius = side * 0.245;
    const QPen outline(Qt::black, side / 125.0);

    QPainterPath ring;
    ring.addEllipse(c, outer, outer);
    ring.addEllipse(c, inner, inner);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(166, 162, 0));
    p.drawPath(ring);

    // Each bar a wedge of the ring 6 degrees wide, clipped to it, outlined in black.
    p.setClipPath(ring);
    p.setBrush(QColor(0, 0, 255));
    p.setPen(outline);
    for (int i = 0; i < 24; ++i) {
        const double a = (i * 15 + turn) * kPi / 180, half = 3 * kPi / 180;
        const double r = outer * 1.2;
        const QPolygonF wedge({c, c + QPointF(std::cos(a - half), -std::sin(a - half)) * r,
                               c + QPointF(std::cos(a + half), -std::sin(a + half)) * r});
        p.drawPolygon(wedge);
    }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, outer, outer);
    p.drawEllipse(c, inner, inner);

    if (disc) {
        const QImage paper = paperDisc(side, discRadius);
        QPainterPath round;
        round.addEllipse(c, discRadius, discRadius);
        p.setClipPath(round);
        p.drawImage(QPointF(c.x() - side / 2.0, 0), paper);
        p.setClipping(false);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, discRadius, discRadius);
    }
    return img;
}

double shiftIn(const QRectF& box) { return (kRingX - box.center().x()) / box.width(); }

}  // namespace

void ilu104(Page& page)
{
    page.heading();
    const double below = page.title() + 120;
    page.continua();
    page.image(fromPictureTwips(kUpper), ringPicture(251, 0, false, shiftIn(kUpper)));
    page.image(fromPictureTwips(kLower), ringPicture(251, 0, true, shiftIn(kLower)));
    const double right = fromPictureTwips(QPointF(5160, 0)).x() - 150;
    // The first paragraph beside the upper pair, the second (about the lower pair) beside that pair.
    const WrappedText upper = page.body(page.paragraph(0), QRectF(kLeft, below, right - kLeft, 0));
    const double lowerTop = fromPictureTwips(QPointF(0, kLower.top() + 200)).y();
    page.body(page.paragraph(1), QRectF(kLeft, std::max(lowerTop, upper.bottom + 120), right - kLeft, 0));
}

// The live pictures: `base1` and `base3` are 251 pixels square, declared 4517 twips; `base2` and
// `base4`, turned by half a bar, are 250 pixels square, declared 4500 twips. Each is a masked
// bitmap: a mask ANDed onto the box (black where the picture covers, which is all of it, since the
// white inside and outside belong to the picture) and the picture ORed on top.
QByteArray ilu104Picture(int which)
{
    const bool turned = which == 2 || which == 4;
    const bool disc = which >= 3;
    const int side = turned ? 250 : 251;
    const int twips = turned ? 4500 : 4517;
    const QImage picture = ringPicture(side, turned ? 7.5 : 0, disc, shiftIn(disc ? kLower : kUpper));
    QImage mask(side, side, QImage::Format_RGB32);
    mask.fill(Qt::black);
    Canvas c(QRect(0, 0, twips, twips), QRect(0, 0, side, side));
    c.writer().stretchDIBits(QRect(0, 0, side, side), mask, wmf::SrcAnd);
    c.writer().stretchDIBits(QRect(0, 0, side, side), picture, wmf::SrcPaint);
    return c.finish();
}

}  // namespace assets
