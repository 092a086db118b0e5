// Page 87: Chubb's contrast-contrast illusion: the same faint texture in a disc looks fainter
// inside a strong texture than on plain grey.

#include <array>
#include <cmath>
#include <map>
#include <random>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace {

constexpr int kColumns = 50, kRows = 44;  // cells of each field
constexpr double kCell = 0.1;             // units
constexpr double kDisc = 1.55;            // radius of the disc, units
constexpr int kMean = 128;                // mean grey of every texture and of the plain field
constexpr double kDiscContrast = 0.4;     // the disc's texture against the surround's

using Texture = std::array<std::array<int, kColumns>, kRows>;

// Sixteen greys spread evenly over the whole range, drawn at random.
Texture randomTexture(unsigned seed)
{
    std::minstd_rand random(seed);
    Texture t{};
    for (auto& row : t)
        for (int& v : row)
            v = 8 + 16 * int((random() >> 8) % 16);
    return t;
}

bool inDisc(int row, int column)
{
    const double x = (column + 0.5) * kCell - kColumns * kCell / 2, y = (row + 0.5) * kCell - kRows * kCell / 2;
    return std::hypot(x, y) < kDisc;
}

}  // namespace

void ilu087(Page& page)
{
    // The fields nearly as large as the page allows, a little smaller about their centre so that
    // they leave the text some air, and raised under it so that the right one, over the same
    // columns as "continúa", stays well clear of it.
    constexpr double kScale = 0.955;
    const Figure fitted = page.figure(Arrangement::TextTop, 2 * kColumns * kCell + 0.6, kRows * kCell);
    Figure f(page, fitted.at(0, 0) - QPointF(0, 30), fitted.unit() * kScale);
    const Texture surround = randomTexture(1989), disc = randomTexture(1990);
    const double width = kColumns * kCell, height = kRows * kCell;
    for (int field = 0; field < 2; ++field) {
        const QPointF corner(field == 0 ? -0.3 - width : 0.3, -height / 2);
        // The plain mean grey under the cells.
        page.fillOnly(QColor(kMean, kMean, kMean));
        f.rect(QRectF(corner, QSizeF(width, height)));
        // Each grey as one shape made of its runs of cells along the rows, so that cells of one grey
        // join with no seam where they meet.
        std::map<int, QList<QPolygonF>> shapes;
        for (int r = 0; r < kRows; ++r) {
            int runStart = 0, runGrey = -1;
            for (int c = 0; c <= kColumns; ++c) {
                int v = -1;  // -1: no cell of its own (the plain field, or past the end of the row)
                if (c < kColumns && inDisc(r, c))
                    v = int(std::lround(kMean + kDiscContrast * (disc[size_t(r)][size_t(c)] - kMean)));
                else if (c < kColumns && field == 0)
                    v = surround[size_t(r)][size_t(c)];
                if (v == runGrey)
                    continue;
                if (runGrey >= 0)
                    shapes[runGrey] << f.map(QPolygonF(QRectF(corner + QPointF(runStart, r) * kCell,
                                                              corner + QPointF(c, r + 1) * kCell)));
                runStart = c;
                runGrey = v;
            }
        }
        for (const auto& [v, outlines] : shapes) {
            page.fillOnly(QColor(v, v, v));
            page.evenOddShape(outlines);
        }
    }
}

}  // namespace assets
