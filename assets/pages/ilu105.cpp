// Page 105: a random-dot stereogram: two fields of random dots, equal but for a square shifted
// sideways in the right one; fused by crossing the eyes, the square stands out in depth.

#include <array>
#include <random>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace {

constexpr int kDots = 50;    // dots to a side of each field
constexpr int kSquare = 20;  // the hidden square, in dots, centred
constexpr int kShift = 2;    // how far it lies further right in the right field

using Field = std::array<std::array<bool, kDots>, kDots>;  // [row][column], true for black

// The left field at random, half the dots black; the right field the same but for the square,
// taken kShift dots further right, and the strip it uncovers, filled at random anew.
std::pair<Field, Field> fields()
{
    std::minstd_rand random(1960);
    auto coin = [&] { return (random() >> 8) % 2 == 1; };
    Field left{}, right{};
    for (auto& row : left)
        for (bool& dot : row)
            dot = coin();
    right = left;
    const int first = (kDots - kSquare) / 2;
    for (int r = first; r < first + kSquare; ++r) {
        for (int c = first; c < first + kShift; ++c)
            right[size_t(r)][size_t(c)] = coin();
        for (int c = first; c < first + kSquare; ++c)
            right[size_t(r)][size_t(c + kShift)] = left[size_t(r)][size_t(c)];
    }
    return {left, right};
}

// One field as rows of black runs on white, `side` units wide with its top-left at `corner`.
void drawField(Figure& f, const Field& field, QPointF corner, double side)
{
    const double dot = side / kDots;
    f.canvas().fillOnly(Qt::white);
    f.rect(QRectF(corner, QSizeF(side, side)));
    f.canvas().fillOnly(Qt::black);
    for (int r = 0; r < kDots; ++r)
        for (int c = 0; c < kDots;) {
            if (!field[size_t(r)][size_t(c)]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < kDots && field[size_t(r)][size_t(end)])
                ++end;
            f.rect(QRectF(corner.x() + c * dot, corner.y() + r * dot, (end - c) * dot, dot));
            c = end;
        }
}

}  // namespace

void ilu105(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11.0, 5.5);
    const double side = 4.9, gap = 0.8;
    const auto [left, right] = fields();
    const QPointF leftCorner(-gap / 2 - side, -side / 2 + 0.3), rightCorner(gap / 2, -side / 2 + 0.3);
    drawField(f, left, leftCorner, side);
    drawField(f, right, rightCorner, side);
    // A mark above the middle of each field, to guide the eyes: fused, the two marks become one.
    page.fillOnly(Qt::black);
    f.circle(leftCorner + QPointF(side / 2, -0.3), 0.1);
    f.circle(rightCorner + QPointF(side / 2, -0.3), 0.1);
}

}  // namespace assets
