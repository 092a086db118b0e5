// Page 87: Chubb's contrast-contrast illusion: the same faint texture in a disc looks fainter
// inside a strong texture than on plain grey.

#include <array>
#include <cmath>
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
    Figure f = page.figure(Arrangement::TextTop, 2 * kColumns * kCell + 0.6, kRows * kCell);
    const Texture surround = randomTexture(1989), disc = randomTexture(1990);
    const double width = kColumns * kCell, height = kRows * kCell;
    for (int field = 0; field < 2; ++field) {
        const QPointF corner(field == 0 ? -0.3 - width : 0.3, -height / 2);
        // The plain mean grey under the cells, so that no light seam shows where cells meet.
        page.fillOnly(QColor(kMean, kMean, kMean));
        f.rect(QRectF(corner, QSizeF(width, height)));
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                int v;
                if (inDisc(r, c))
                    v = int(std::lround(kMean + kDiscContrast * (disc[size_t(r)][size_t(c)] - kMean)));
                else if (field == 0)
                    v = surround[size_t(r)][size_t(c)];
                else
                    continue;
                page.fillOnly(QColor(v, v, v));
                f.rect(QRectF(corner.x() + c * kCell, corner.y() + r * kCell, kCell, kCell));
            }
    }
}

}  // namespace assets
