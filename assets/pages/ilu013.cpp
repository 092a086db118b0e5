// Page 13: the corridor: two equal balls at different depths of a tiled corridor in one-point
// perspective.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu013(Page& page)
{
    using namespace motif;
    // Its right edge keeps to the right margin of the other figures.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextLeft, 2300).adjusted(0, 0, -260, 0), 8, 6);
    // Every line of the corridor runs to one vanishing point. A point drawn at `p` on the opening
    // (depth 1) is drawn at depth z shrunk towards the vanishing point by 1/z.
    const QPointF vanish(0, -0.4);
    const QRectF opening(-4, -3, 8, 6);
    const double far = 7;
    auto at = [&](QPointF p, double z) { return vanish + (p - vanish) / z; };
    const QPointF tl = opening.topLeft(), tr = opening.topRight(), bl = opening.bottomLeft(), br = opening.bottomRight();
    auto face = [&](QPointF a, QPointF b, const QColor& colour) {
        page.fillOnly(colour);
        f.polygon(QPolygonF({at(a, 1), at(b, 1), at(b, far), at(a, far)}));
    };
    face(tl, tr, QColor(0xF1, 0xED, 0xE4));  // ceiling
    face(tl, bl, QColor(0xE4, 0xDD, 0xCF));  // left wall
    face(tr, br, QColor(0xDA, 0xD2, 0xC2));  // right wall
    page.fillOnly(QColor(0xCF, 0xC6, 0xB4));  // back wall
    f.rect(QRectF(at(tl, far), at(br, far)));

    // Floor of square tiles, a chequer of two tones: eight across, rows of equal depth.
    const QColor light(0xD8, 0xCD, 0xB8), dark(0x9C, 0x8B, 0x70);
    const int across = 8;
    const double depth = 0.25;  // how much deeper each row of tiles lies than the one before: square tiles
    int row = 0;
    for (double z = 1; z < far - 1e-9; z += depth, ++row) {
        const double z2 = std::min(far, z + depth);
        for (int i = 0; i < across; ++i) {
            const QPointF a(bl.x() + i, bl.y()), b(bl.x() + i + 1, bl.y());
            page.fillOnly((i + row) % 2 ? dark : light);
            f.polygon(QPolygonF({at(a, z), at(b, z), at(b, z2), at(a, z2)}));
        }
    }
    // Joints on the walls and the ceiling every fourth row of the floor, and the four long edges.
    const QColor joint(0x8A, 0x7C, 0x66);
    QPainterPath lines;
    for (double z = 1 + 4 * depth; z < far - 1e-9; z += 4 * depth) {
        lines.moveTo(at(bl, z));
        lines.lineTo(at(tl, z));
        lines.lineTo(at(tr, z));
        lines.lineTo(at(br, z));
    }
    f.stroke(lines, 0.025, joint);
    QPainterPath edges;
    for (QPointF corner : {tl, tr, bl, br}) {
        edges.moveTo(at(corner, 1));
        edges.lineTo(at(corner, far));
    }
    edges.addRect(QRectF(at(tl, far), at(br, far)));
    f.stroke(edges, 0.05, QColor(0x5A, 0x50, 0x44));

    // Two balls of exactly the same drawn size, each resting on the floor: one near, one far.
    const double radius = 0.55;
    auto ball = [&](double x, double z) {
        const QPointF foot = at(QPointF(x, bl.y()), z);
        page.fillOnly(QColor(0x55, 0x48, 0x38));
        f.ellipse(foot + QPointF(0, -0.02), radius * 0.95, radius * 0.16);  // its shadow on the floor
        page.fillOnly(kRed);
        f.circle(foot - QPointF(0, radius), radius);
    };
    ball(1.2, 4.4);
    ball(-2.1, 1.25);
}

}  // namespace assets
