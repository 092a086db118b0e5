// Page 40: optical corrections of the Parthenon: columns with entasis and a floor curved upwards.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu040(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 7.6, 4.9, 2400);
    const QColor stone(0xE6, 0xDB, 0xC3), edge(0x6A, 0x5A, 0x40), red(0xC6, 0x28, 0x28);
    // The front after the temple's proportions: eight columns, the lower diameter 0.44 of the
    // spacing between axes, the height five and a half diameters; an entablature a third of the
    // column high and a pediment sloping at about 13 degrees. The curves are exaggerated some
    // twenty times, so that they show at this size.
    constexpr int columns = 8;
    const double spacing = 0.9, diameter = 0.4, height = 2.2, entablature = 0.68;
    const double halfFront = 3.5, floorY = 1.75, rise = 0.3;
    // The stylobate, the floor the columns stand on, rises in a curve towards the middle; the
    // entablature follows the same curve, so the columns are all of one height.
    auto floorAt = [&](double x) { return floorY - rise * (1 - (x / halfFront) * (x / halfFront)); };
    auto curve = [&](double dy, double from, double to) {
        QPolygonF p;
        for (int i = 0; i <= 32; ++i) {
            const double x = from + (to - from) * i / 32;
            p << QPointF(x, floorAt(x) + dy);
        }
        return p;
    };
    // A curved band between heights top and bottom, from x = from to x = to.
    auto piece = [&](double top, double bottom, double from, double to) {
        QPolygonF p = curve(top, from, to);
        const QPolygonF under = curve(bottom, from, to);
        for (auto it = under.crbegin(); it != under.crend(); ++it)
            p << *it;
        f.polygon(p);
    };
    // One halfWidth either side of the middle.
    auto band = [&](double top, double bottom, double halfWidth) { piece(top, bottom, -halfWidth, halfWidth); };
    page.pen(edge, 0);
    page.brush(stone);
    // Three steps under the floor, each a little wider than the one above.
    for (int step = 2; step >= 0; --step)
        band(0.12 * step, 0.12 * (step + 1), halfFront + 0.12 * step);
    // Entablature and pediment. Architrave and frieze, of one height as in the temple, stand over
    // the columns' line; the cornice on top of them, a thin band, overhangs the frieze on both sides,
    // and the pediment rests on it.
    const double beamTop = -height - entablature, cornice = 0.12;
    const double frieze = 3.4, overhang = 0.25;  // the frieze ends over the abacus's outer edge
    const double architraveTop = (beamTop + cornice - height) / 2;
    band(beamTop + cornice, architraveTop, frieze);
    band(architraveTop, -height, frieze);
    band(beamTop, beamTop + cornice, frieze + overhang);
    {
        QPolygonF pediment = curve(beamTop, -frieze - overhang, frieze + overhang);
        const double eaves = floorAt(frieze + overhang) + beamTop;
        pediment << QPointF(0, eaves - (frieze + overhang) * std::tan(13.5 * M_PI / 180));
        f.polygon(pediment);
    }
    // The shafts start vertical at the foot and only narrow upwards, to 0.65 of their foot under the
    // capital, not in a straight line but along a convex curve, the entasis: r = r0 - (r0 - r1) t^5
    // at a fraction t of the height. In the temple the curve departs from a straight taper by less
    // than a fiftieth of the radius and no eye would find it at this size; here the shaft keeps
    // nearly its full width through its lower half and draws in towards the capital, so that its
    // sides bow out well clear of a straight taper, yet it is never wider than at its foot.
    const double footRadius = diameter / 2, topRadius = 0.65 * footRadius;
    auto halfWidth = [&](double t) { return footRadius - (footRadius - topRadius) * std::pow(t, 5); };
    for (int i = 0; i < columns; ++i) {
        const double x = (i - (columns - 1) / 2.0) * spacing;
        const double foot = floorAt(x);
        // The shaft runs up to the foot of the echinus, where it is narrowest and the capital's
        // cushion takes over from it.
        const double shaft = height - 0.23;
        // The foot is cut along the floor's curve, so that no light sliver shows under the outer
        // edge of a column standing on the slope; the sides take that curve up with them, fading out
        // towards the capital.
        auto side = [&](double px, double t) { return QPointF(px, foot - shaft * t + (floorAt(px) - foot) * (1 - t)); };
        QPolygonF col;
        for (int k = 0; k <= 24; ++k)
            col << side(x - halfWidth(k / 24.0), k / 24.0);
        for (int k = 24; k >= 0; --k)
            col << side(x + halfWidth(k / 24.0), k / 24.0);
        for (int k = 1; k < 8; ++k)
            col << side(x + footRadius - 2 * footRadius * k / 8, 0);
        f.polygon(col);
        // The Doric capital: the echinus, a cushion that flares from the top of the shaft out to
        // nearly the abacus's width, and on it the abacus, a square slab. The architrave's underside
        // slopes with the floor's curve away from the middle, and each abacus lies along it, tilted
        // to its slope, so that it meets the beam all along its top; the echinus's rim follows it.
        const double abacus = 0.1, slab = 0.25;
        auto underBeam = [&](double px) { return floorAt(px) - height; };
        const double echinusFoot = foot - height + abacus + 0.13;
        auto rim = [&](double side) {
            QPolygonF p;
            for (int k = 0; k <= 12; ++k) {
                const double s = k / 12.0;  // 0 at the shaft, 1 under the abacus
                const double px = x + side * (topRadius + (0.23 - topRadius) * std::sin(M_PI / 2 * s));
                p << QPointF(px, echinusFoot - (echinusFoot - underBeam(px) - abacus) * s);
            }
            return p;
        };
        QPolygonF echinus = rim(-1);
        const QPolygonF right = rim(1);
        std::copy(right.crbegin(), right.crend(), std::back_inserter(echinus));
        f.polygon(echinus);
        piece(-height, -height + abacus, x - slab, x + slab);  // the abacus
    }
    // A straight red line under the lowest step, touching its ends, shows how far the floor curves;
    // it runs out to the right margin of the page and as far to the left.
    const double ground = floorY + 0.36 + 0.02;
    const double reach = std::min(halfFront + 0.5, (kRight - f.at(0, 0).x()) / (f.unit() * kSquareX));
    f.bar(QPointF(-reach, ground), QPointF(reach, ground), 0.03, red);
}

}  // namespace assets
