// Page 92: camouflage: a moth whose blotches have the size, shape and colours of the bark's, seen
// against the sky and lost on the bark.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include <QPainterPath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {
namespace ilu092_parts {

const QColor kBark[] = {QColor(0x6B, 0x5A, 0x45), QColor(0x8C, 0x7A, 0x60), QColor(0xA8, 0x98, 0x7C), QColor(0x4E, 0x42, 0x34)};
const QColor& kGround = kBark[1];  // the colour under the blotches, of bark and moth alike
constexpr double kDensity = 36;    // blotches per square unit
constexpr double kSize = 0.11;      // blotch size: kSize × 0.4 to 1.4, times kDown down and kAcross across
// Blotches stretched down the trunk, 2.5 times as tall as wide, as bark's fissures and lichen run.
constexpr double kDown = 1.8, kAcross = 0.72;
// The share of the right wing's blotches repeated on the left: a real moth's wings mirror each
// other, and that symmetry is what lets a patient eye find it on the bark.
constexpr double kMirrored = 0.8;
// The soft shadow under the resting moth, lit from above: its silhouette moved down, less the moth
// itself, in nested bands from the widest and faintest to the narrowest and darkest, so that the
// bark just below the wings' lower edges is 10 % darker and the shadow fades to nothing over the next
// three pixels at the reader's size (in pixels of that page, `kReaderPixel`). Within each band the bark
// is drawn again, ground and blotches darkened, so its texture runs on through the shadow.
constexpr double kShadowDrops[] = {4.5, 3.5, 2.5, 1.5};
constexpr double kShadowDarkening[] = {0.025, 0.05, 0.075, 0.10};
constexpr unsigned kMothSeed = 3;  // a moth whose colours come out in the bark's shares

struct Blotch {
    QPointF at;
    double rx, ry;
    QColor color;
};

class Random {
public:
    explicit Random(unsigned seed) : seed_(seed) {}
    double next()
    {
        seed_ = seed_ * 1103515245u + 12345u;
        return ((seed_ >> 16) & 0x7FFF) / 32767.0;
    }

private:
    unsigned seed_;
};

// Blotches scattered over `box` at the one density, size and shape of the bark; `keep` chooses
// which to keep (by the blotch).
template <typename Keep>
std::vector<Blotch> scatter(Random& rnd, const QRectF& box, Keep keep)
{
    std::vector<Blotch> out;
    const int count = int(kDensity * box.width() * box.height());
    for (int i = 0; i < count; ++i) {
        const QPointF p(box.left() + rnd.next() * box.width(), box.top() + rnd.next() * box.height());
        const double r = kSize * (0.4 + rnd.next());
        const Blotch b{p, r * kAcross, r * kDown, kBark[int(rnd.next() * 4) % 4]};
        if (keep(b))
            out.push_back(b);
    }
    return out;
}

// The four bark colours dealt in shuffled rounds of four: the moth has few blotches, and colours
// drawn at random would leave it lighter or darker than the bark by chance.
class Deck {
public:
    explicit Deck(Random& rnd) : rnd_(rnd) {}
    QColor next()
    {
        if (left_ == 0) {
            for (int i = 0; i < 4; ++i)
                order_[i] = i;
            for (int i = 3; i > 0; --i)
                std::swap(order_[i], order_[int(rnd_.next() * (i + 1)) % (i + 1)]);
            left_ = 4;
        }
        return kBark[order_[--left_]];
    }

private:
    Random& rnd_;
    int order_[4] = {};
    int left_ = 0;
};

QColor darkened(const QColor& c, double by)
{
    return QColor::fromRgbF(float(c.redF() * (1 - by)), float(c.greenF() * (1 - by)), float(c.blueF() * (1 - by)));
}

bool inside(const QRectF& box, const Blotch& b)
{
    return box.contains(b.at - QPointF(b.rx, b.ry)) && box.contains(b.at + QPointF(b.rx, b.ry));
}

// The moth seen from above, centred on its thorax at (0, 0): the points its right half's outline
// passes through, from the head down to the tip of the abdomen. Forewings swept forward to rounded
// tips, a notch, rounded hindwings, and the abdomen between them.
const QPointF kHalfMoth[] = {
    {0, -0.58}, {0.07, -0.56}, {0.11, -0.44},                                     // head and thorax
    {0.4, -0.58}, {0.85, -0.72}, {1.3, -0.8}, {1.58, -0.78}, {1.66, -0.66},       // forewing's front edge
    {1.58, -0.42}, {1.42, -0.18}, {1.22, 0.0}, {1.06, 0.08},                      // its outer edge
    {1.16, 0.2}, {1.2, 0.4}, {1.08, 0.6}, {0.82, 0.74}, {0.5, 0.74}, {0.24, 0.6}, // hindwing
    {0.12, 0.62}, {0.1, 0.92}, {0.05, 1.08}, {0, 1.12}};                         // abdomen
// Where the outline turns sharply instead of curving: the root of the forewing, the notch between
// the wings and the root of the hindwing at the abdomen.
constexpr int kCorners[] = {2, 11, 18};
constexpr double kMothScale = 0.86;
// Points of the smooth outline between two of kHalfMoth: at the reader's size, steps of a pixel or two.
constexpr int kSteps = 10;

// The right half of the outline as a smooth curve through kHalfMoth (a centripetal Catmull-Rom
// spline, which neither overshoots nor loops where the points crowd, as at the wing tip). Point i
// of kHalfMoth is point i × kSteps of the curve. At the axis the curve meets its mirror image
// square on; at a corner each side runs straight on towards it.
QPolygonF smoothHalfMoth()
{
    const int n = int(std::size(kHalfMoth));
    const auto corner = [](int i) { return std::find(std::begin(kCorners), std::end(kCorners), i) != std::end(kCorners); };
    const auto mirror = [](QPointF p) { return QPointF(-p.x(), p.y()); };
    // The neighbour before point i and after point i + 1, as the curve from i to i + 1 sees them.
    const auto before = [&](int i) {
        return i == 0 ? mirror(kHalfMoth[1]) : corner(i) ? 2 * kHalfMoth[i] - kHalfMoth[i + 1] : kHalfMoth[i - 1];
    };
    const auto after = [&](int i) {
        return i == n - 1 ? mirror(kHalfMoth[n - 2]) : corner(i) ? 2 * kHalfMoth[i] - kHalfMoth[i - 1] : kHalfMoth[i + 1];
    };
    QPolygonF out;
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF p[4] = {before(i), kHalfMoth[i], kHalfMoth[i + 1], after(i + 1)};
        double t[4] = {0};
        for (int k = 1; k < 4; ++k)
            t[k] = t[k - 1] + std::sqrt(std::max(1e-9, std::hypot(p[k].x() - p[k - 1].x(), p[k].y() - p[k - 1].y())));
        for (int step = 0; step < kSteps; ++step) {
            const double u = t[1] + (t[2] - t[1]) * step / kSteps;
            const auto lerp = [u](QPointF a, QPointF b, double ta, double tb) { return (a * (tb - u) + b * (u - ta)) / (tb - ta); };
            const QPointF a1 = lerp(p[0], p[1], t[0], t[1]), a2 = lerp(p[1], p[2], t[1], t[2]), a3 = lerp(p[2], p[3], t[2], t[3]);
            const QPointF b1 = lerp(a1, a2, t[0], t[2]), b2 = lerp(a2, a3, t[1], t[3]);
            out << lerp(b1, b2, t[1], t[2]);
        }
    }
    out << kHalfMoth[n - 1];
    return out;
}

QPolygonF mothOutline(double scale)
{
    const QPolygonF half = smoothHalfMoth();
    QPolygonF wings;
    for (const QPointF& p : half)
        wings << p * scale;
    for (qsizetype i = half.size() - 1; i >= 0; --i)
        if (half[i].x() != 0)
            wings << QPointF(-half[i].x(), half[i].y()) * scale;
    return wings;
}

// The moth's blotches: the right wing's, some of them mirrored on the left wing as in a real moth,
// and the left wing's own where no mirror image falls, so that both wings carry the bark's density
// with a partial symmetry that a patient eye finds, not a plain one it would pick out at a glance. Blotches over the body are kept, so that it is
// as spotted as the wings.
template <typename Keep>
std::vector<Blotch> mothBlotches(Random& rnd, const QRectF& box, Keep keep)
{
    QRectF right = box, left = box;
    right.setLeft(0);
    left.setRight(0);
    std::vector<Blotch> out;
    Deck deck(rnd);
    // The left wing's own first, underneath, so that the mirrored ones stay whole on top.
    for (Blotch b : scatter(rnd, left, keep))
        if (rnd.next() >= kMirrored) {
            b.color = deck.next();
            out.push_back(b);
        }
    for (Blotch b : scatter(rnd, right, keep)) {
        b.color = deck.next();
        out.push_back(b);
        if (rnd.next() < kMirrored) {
            Blotch m = b;
            m.at.setX(-m.at.x());
            if (keep(m))
                out.push_back(m);
        }
    }
    return out;
}

}  // namespace ilu092_parts

void ilu092(Page& page)
{
    using namespace ilu092_parts;
    Figure f = page.figure(Arrangement::TextTop, 11.4, 3.8);
    Random rnd(11), mothRnd(kMothSeed);
    const QRectF sky(-5.7, -1.9, 3.4, 3.8), trunk(-2.0, -1.9, 7.7, 3.8);
    const QPolygonF wings = mothOutline(kMothScale);
    // The moth's own blotches, centred on its wings, kept within 1.45 units of its middle across and
    // 1.85 down, well inside the sky panel when shown there (the moth of kMothSeed is dealt in that room).
    const QRectF room(-1.45, -1.85, 2.9, 3.7);
    const auto onMoth = [&](const Blotch& b) { return wings.containsPoint(b.at, Qt::OddEvenFill) && inside(room, b); };
    std::vector<Blotch> mothSpots = mothBlotches(mothRnd, wings.boundingRect(), onMoth);
    // The narrow body gets few blotches of its own at that density; a second scattering over it
    // keeps it as spotted as the wings, so that no plain stripe runs down the moth's middle.
    const QRectF body(QPointF(-0.12, -0.58) * kMothScale, QPointF(0.12, 1.12) * kMothScale);
    for (const Blotch& b : scatter(mothRnd, body, onMoth))
        mothSpots.push_back(b);
    // The moth's blotches; its ground is the bark's own colour, so on the bark it needs none.
    auto drawSpots = [&](QPointF at) {
        for (const Blotch& b : mothSpots) {
            page.fillOnly(b.color);
            f.ellipse(at + b.at, b.rx, b.ry);
        }
    };
    // On the left, the moth against a plain sky: the sky is laid over it with the moth's outline
    // cut out, so the blotches stop at its edge.
    page.fillOnly(kGround);
    f.polygon(wings.translated(sky.center()));
    drawSpots(sky.center());
    QPolygonF skyOutline;
    for (const QPointF& p : {sky.topLeft(), sky.topRight(), sky.bottomRight(), sky.bottomLeft()})
        skyOutline << f.at(p);
    page.fillOnly(QColor(0xD8, 0xE6, 0xF0));
    page.evenOddShape({skyOutline, f.map(wings.translated(sky.center()))});
    // On the right, the same moth on the bark, whose blotches are the moth's in size, shape and colour.
    // Bark blotches whose centres fall outside the moth spill over its edge and the moth's spill out,
    // so no outline is left: nothing but the shadow under the hindwings is drawn along it.
    page.fillOnly(kGround);
    f.rect(trunk);
    const QPointF hideAt(2.5, 0.35);
    const QPolygonF hidden = wings.translated(hideAt);
    std::vector<Blotch> bark = scatter(rnd, trunk, [&](const Blotch& b) {
        return inside(trunk, b) && !hidden.containsPoint(b.at, Qt::OddEvenFill);
    });
    for (Blotch& b : bark) {
        page.fillOnly(b.color);
        f.ellipse(b.at, b.rx, b.ry);
    }
    drawSpots(hideAt);
    for (Blotch b : mothSpots) {
        b.at += hideAt;
        bark.push_back(b);
    }
    // The shadow: each band is the bark drawn again inside it, darker (paths in logical units,
    // which Qt flattens finely enough).
    const auto ellipseOf = [&](const Blotch& b) {
        return QRectF(f.at(b.at - QPointF(b.rx, b.ry)), f.at(b.at + QPointF(b.rx, b.ry))).normalized();
    };
    const auto fill = [&](const QPainterPath& path, const QColor& colour) {
        const QList<QPolygonF> pieces = path.simplified().toFillPolygons();
        if (pieces.isEmpty())
            return;
        page.fillOnly(colour);
        page.evenOddShape(pieces);
    };
    QPainterPath moth;
    moth.addPolygon(f.map(hidden));
    moth.closeSubpath();
    // Within a band each colour is laid only where it shows: the part of each blotch that no later
    // blotch covers, and the ground where no blotch lies. Shapes laid over one another and cut along
    // the same band edge would each leave that edge's pixels partly uncovered, so that the colour
    // underneath showed through as a thin light line along the band.
    QRectF reach;
    for (const double drop : kShadowDrops)
        reach |= moth.translated(0, drop * kReaderPixel).boundingRect();
    std::vector<std::pair<QPainterPath, QColor>> shown;  // each visible piece and its colour
    QPainterPath covered;                                // the blotches over the pieces found so far
    covered.setFillRule(Qt::WindingFill);
    for (auto b = bark.rbegin(); b != bark.rend(); ++b) {
        const QRectF e = ellipseOf(*b);
        if (!e.intersects(reach))
            continue;
        QPainterPath blotch;
        blotch.addEllipse(e);
        shown.emplace_back(covered.isEmpty() ? blotch : blotch.subtracted(covered), b->color);
        covered.addEllipse(e);
    }
    QPainterPath area;
    area.addRect(reach);
    shown.emplace_back(area.subtracted(covered), kGround);
    for (int k = 0; k < int(std::size(kShadowDrops)); ++k) {
        const QPainterPath band = moth.translated(0, kShadowDrops[k] * kReaderPixel).subtracted(moth);
        for (const auto& [piece, colour] : shown)
            fill(piece.intersected(band), darkened(colour, kShadowDarkening[k]));
    }
}

}  // namespace assets
