// Page 31: the café wall bent into rings.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

// The rings of the wall: how many, how many tiles each, and how far each is turned beyond the one
// inside it (in tiles). Few long tiles: the courses of a café wall are longer than they are high.
namespace {
constexpr int kRings = 11;
constexpr int kTiles = 32;
constexpr double kTurnPerRing = 0.5;
}  // namespace

void ilu031(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6.2, 6.2, 2300);
    const double inner = 1.25, outer = 3.05, mortar = 0.045;
    const double step = (outer - inner) / kRings;
    const QColor grey(0x6E, 0x6E, 0x6E);
    const double da = 2 * M_PI / kTiles;
    // Mortar first, as one grey disc-ring under the tiles; the tiles then leave thin grey lines
    // between the courses.
    f.ring(QPointF(0, 0), inner - mortar / 2, outer + mortar / 2, grey);
    for (int k = 0; k < kRings; ++k) {
        const double a = inner + k * step + mortar / 2, b = inner + (k + 1) * step - mortar / 2;
        // Every ring is turned half a tile further than the one inside it, always the same way, as
        // every course of a café wall shifted by half a tile in one direction: each mortar line
        // seems tilted the same way all round, and the rings read as one spiral.
        const double offset = k * kTurnPerRing * da;
        for (int j = 0; j < kTiles; ++j) {
            page.fillOnly(j % 2 ? Qt::white : Qt::black);
            QPolygonF p;
            for (int i = 0; i <= 4; ++i)
                p << QPointF(std::cos(offset + (j + i / 4.0) * da), std::sin(offset + (j + i / 4.0) * da)) * b;
            for (int i = 4; i >= 0; --i)
                p << QPointF(std::cos(offset + (j + i / 4.0) * da), std::sin(offset + (j + i / 4.0) * da)) * a;
            f.polygon(p);
        }
    }
}

}  // namespace assets
