// Page 24: the Fraser spiral: concentric rings of twisted cord over a chequer that winds in spiral arms.

#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace {
// The cords: how many (none inside ~0.75, where they would be too thin to see and the chequer
// fills the middle), the radius of the outermost and the ratio between neighbours (close
// together, as on Fraser's plate). The chequer turns by `kTurn` sectors from one ring to the next
// and each of its cells is twisted by as much across its ring, so that cells of one colour join
// into unbroken spiral arms that wind the same way as the strands of the cords.
constexpr int kCords = 10;
constexpr double kOuter = 3.2, kRatio = 1.18;
constexpr int kSectors = 36;
constexpr double kTurn = 1.0;
constexpr double kCordShare = 0.34;  // the width of a cord against the distance to the next one
// The narrowest a strand may be along its cord: on the small inner cords fewer, wider strands, so
// that black and white stay apart at the reader's size instead of blending into grey.
constexpr double kMinStrand = 0.065;
}  // namespace

void ilu024(Page& page)
{
    auto radius = [](int k) { return kOuter * std::pow(kRatio, k - kCords); };  // cord k = 1 .. kCords
    // Half the width of cord k: the same share of the distance to the cord inside it for every cord.
    auto halfWidth = [&](int k) { return kCordShare * (radius(k) - radius(k - 1)) / 2; };
    const double half = halfWidth(kCords);
    // The chequer stops just outside the outermost cord: no plain band frames the disc as a circle.
    const double edge = radius(kCords) + 1.6 * half;
    // The disc fills 86 % of the height left to it, clear of the text and of "continúa".
    const double side = 2 * edge / 0.86;
    Figure f = page.figure(Arrangement::TextLeft, side, side, 2300);
    auto sector = [&](double r0, double r1, double a0, double a1, double twist) {
        QPolygonF p;
        for (int i = 0; i <= 3; ++i) {
            const double a = a0 + (a1 - a0) * i / 3;
            p << QPointF(std::cos(a + twist), std::sin(a + twist)) * r1;
        }
        for (int i = 3; i >= 0; --i) {
            const double a = a0 + (a1 - a0) * i / 3;
            p << QPointF(std::cos(a), std::sin(a)) * r0;
        }
        f.polygon(p);
    };
    const QColor cells[] = {QColor(0x2F, 0x8F, 0x4E), QColor(0xE8, 0xD4, 0x4D)};
    const double step = 2 * M_PI / kSectors;
    // The chequer, ring by ring between the cords, from the middle to just past the last cord.
    for (int k = 0; k <= kCords; ++k) {
        const double r0 = k == 0 ? 0.0 : radius(k), r1 = k == kCords ? edge : radius(k + 1);
        // The twist across a ring is the turn to the next one, scaled to the part of the ring drawn.
        const double twist = kTurn * step * (k == kCords ? (edge - r0) / (r0 * (kRatio - 1)) : 1.0);
        for (int j = 0; j < kSectors; ++j) {
            page.fillOnly(cells[j % 2]);
            const double shift = k * kTurn * step;
            sector(r0, r1, j * step + shift, (j + 1) * step + shift, twist);
        }
    }
    // The cords: alternate black and white strands, each about as long as the cord is wide and
    // slanted across it the same way as the chequer's arms.
    for (int k = 1; k <= kCords; ++k) {
        const double r = radius(k), half = halfWidth(k);
        const int strands = 2 * int(std::lround(M_PI * r / std::max(2.4 * half, kMinStrand)));
        const double strand = 2 * M_PI / strands;
        for (int j = 0; j < strands; ++j) {
            page.fillOnly(j % 2 ? QColor(0xFA, 0xFA, 0xF2) : QColor(0x14, 0x14, 0x14));
            sector(r - half, r + half, j * strand, (j + 1) * strand, strand * 0.9);
        }
    }
}

}  // namespace assets
