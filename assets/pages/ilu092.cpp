// Page 92: camouflage: a moth of bark-coloured blotches, seen against the sky and lost on the bark.

#include <cmath>
#include <iterator>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu092(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 3.8);
    const QColor bark[] = {QColor(0x6B, 0x5A, 0x45), QColor(0x8C, 0x7A, 0x60), QColor(0xA8, 0x98, 0x7C), QColor(0x4E, 0x42, 0x34)};
    unsigned seed = 11;
    auto rnd = [&] { seed = seed * 1103515245u + 12345u; return ((seed >> 16) & 0x7FFF) / 32767.0; };
    // The moth, centred on (0, 0).
    // Its outline seen from above: forewings swept back, rounded hindwings; the right half, mirrored.
    const QPointF half[] = {{0, -0.5}, {0.22, -0.52}, {1.5, -0.78}, {1.58, -0.58}, {1.12, 0.02}, {1.22, 0.4}, {0.9, 0.7},
                            {0.42, 0.62}, {0.12, 0.82}};
    QPolygonF wings;
    for (const QPointF& p : half)
        wings << p;
    for (int i = int(std::size(half)) - 1; i >= 0; --i)
        if (half[i].x() != 0)
            wings << QPointF(-half[i].x(), half[i].y());
    auto moth = [&](QPointF at) {
        QPolygonF p;
        for (const QPointF& q : wings)
            p << at + q * 0.9;
        return p;
    };
    // Blotches of bark over `box`: the bark's grain runs across, the moth's down its wings.
    // Only the grain tells the moth from the bark: no outline, no other colour.
    // With `whole`, only blotches that lie wholly inside `keepIn`, so that its edge stays clean.
    auto blotches = [&](const QRectF& box, int count, double size, bool across, const QPolygonF& keepOut, const QPolygonF& keepIn,
                        bool whole = false) {
        for (int i = 0; i < count; ++i) {
            const QPointF p(box.left() + rnd() * box.width(), box.top() + rnd() * box.height());
            const double r = size * (0.4 + rnd());
            const QColor c = bark[int(rnd() * 4) % 4];
            const double rx = across ? r * 1.7 : r * 0.7, ry = across ? r : r * 1.5;
            const bool outOfBox = p.x() - rx < box.left() || p.x() + rx > box.right() || p.y() - ry < box.top() || p.y() + ry > box.bottom();
            auto in = [&](QPointF q) { return keepIn.containsPoint(q, Qt::OddEvenFill); };
            const bool leaves = !keepIn.isEmpty() && (!in(p) || (whole && !(in(p + QPointF(rx, 0)) && in(p - QPointF(rx, 0)) &&
                                                                            in(p + QPointF(0, ry)) && in(p - QPointF(0, ry)))));
            if (outOfBox || keepOut.containsPoint(p, Qt::OddEvenFill) || leaves)
                continue;
            page.fillOnly(c);
            f.ellipse(p, rx, ry);
        }
    };
    // On the left, the moth against a plain sky: easy to see.
    const QRectF sky(-5.5, -1.9, 3.0, 3.8), trunk(-2.2, -1.9, 7.7, 3.8);
    page.fillOnly(QColor(0xD8, 0xE6, 0xF0));
    f.rect(sky);
    const QPolygonF shown = moth(sky.center());
    page.fillOnly(bark[1]);
    f.polygon(shown);
    blotches(shown.boundingRect(), 900, 0.08, false, QPolygonF(), shown, true);
    // On the right, the same moth on the bark.
    page.fillOnly(bark[1]);
    f.rect(trunk);
    const QPolygonF hidden = moth(QPointF(2.3, 0.35));
    blotches(trunk, 900, 0.12, true, hidden, QPolygonF());
    blotches(hidden.boundingRect(), 500, 0.08, false, QPolygonF(), hidden);
}

}  // namespace assets
