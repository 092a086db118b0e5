#include "assets/icons/app_icon.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace assets {

namespace {

// The design, in pixels of the 32-pixel window icon: a one-pixel dark edge, a one-pixel blue
// frame, and inside a 28-pixel square of four courses of 6-pixel black and white tiles, each
// course followed by a one-pixel grey mortar line, every other course shifted by half a tile.
constexpr int kDesign = 32;
constexpr int kInside = 28;
constexpr int kCourse = 7;
constexpr int kTile = 6;
const QColor kEdge(0x1A, 0x1A, 0x4A);
const QColor kFrame(0x30, 0x50, 0xC0);
const QColor kMortar(0x80, 0x80, 0x80);

int atLeastOne(double v) { return std::max(1, int(std::lround(v))); }

}  // namespace

QImage appIcon(int size) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(kEdge);
    const double scale = double(size) / kDesign;
    const int edge = atLeastOne(scale), frame = atLeastOne(scale);
    const int origin = edge + frame, inside = size - 2 * origin;
    // A design coordinate inside the frame, 0..28, to a pixel of the image.
    auto at = [&](int d) { return origin + int(std::lround(double(d) * inside / kInside)); };
    const int mortar = atLeastOne(double(inside) / kInside);

    QPainter p(&img);
    p.fillRect(edge, edge, size - 2 * edge, size - 2 * edge, kFrame);
    for (int course = 0; course < kInside / kCourse; ++course) {
        const int top = at(course * kCourse), bottom = at((course + 1) * kCourse);
        const int tilesBottom = bottom - mortar;
        p.fillRect(origin, tilesBottom, inside, mortar, kMortar);
        const int shift = course % 2 ? kTile / 2 : 0;
        for (int k = 0; k * kTile - shift < kInside; ++k) {
            const int from = std::max(0, k * kTile - shift), to = std::min(kInside, (k + 1) * kTile - shift);
            p.fillRect(at(from), top, at(to) - at(from), tilesBottom - top, k % 2 ? Qt::white : Qt::black);
        }
    }
    return img;
}

}  // namespace assets
