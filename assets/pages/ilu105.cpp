// Page 105: a random-dot stereogram: two fields of random dots, equal but for a square shifted
// sideways in the right one; fused by crossing the eyes, the square stands out in depth.

#include <array>
#include <cmath>
#include <random>

#include "layout.h"
#include "pages.h"

namespace assets {

namespace {

constexpr int kDots = 44;    // dots to a side of each field
constexpr int kSquare = 18;  // the hidden square, in dots, centred
constexpr int kShift = 2;    // how far it lies further right in the right field

// Laid out in pixels of the page at 100 %, so that every dot and the step from one field to the
// other are whole pixels there: the two fields then render identically, dot for dot, with no
// seams. The step of 237 pixels is also a whole number of logical units (2163) and of pixels on a
// page 1920 wide (720), so the fields match at that size too.
constexpr int kDotPixels = 4;
constexpr int kFieldPixels = kDots * kDotPixels;
constexpr int kStepPixels = 237;  // from the left edge of one field to that of the other
constexpr int kMarkPixels = 3;    // radius of the marks above the fields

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

// Logical units at a position given in reader pixels.
double logicalX(double pixels) { return std::round(pixels * kPageWindow.width() / kReaderPage.width()); }
double logicalY(double pixels) { return std::round(pixels * kPageWindow.height() / kReaderPage.height()); }

QRectF pixelRect(double x, double y, double width, double height)
{
    return QRectF(QPointF(logicalX(x), logicalY(y)), QPointF(logicalX(x + width), logicalY(y + height)));
}

// One field with its top-left at `corner` (reader pixels): white, and its black dots as one shape,
// runs along each row, so that neighbouring dots join with no seam.
void drawField(Page& page, const Field& field, QPoint corner)
{
    page.fillOnly(Qt::white);
    page.rect(pixelRect(corner.x(), corner.y(), kFieldPixels, kFieldPixels));
    QList<QPolygonF> runs;
    for (int r = 0; r < kDots; ++r)
        for (int c = 0; c < kDots;) {
            if (!field[size_t(r)][size_t(c)]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < kDots && field[size_t(r)][size_t(end)])
                ++end;
            // Runs of one row meet those of the next along whole edges; even-odd filling of
            // touching, non-overlapping outlines fills their union.
            runs << QPolygonF(pixelRect(corner.x() + c * kDotPixels, corner.y() + r * kDotPixels,
                                        (end - c) * kDotPixels, kDotPixels));
            c = end;
        }
    page.fillOnly(Qt::black);
    page.evenOddShape(runs);
}

}  // namespace

void ilu105(Page& page)
{
    const QRectF area = page.standard(Arrangement::TextTop);
    const double toPixelX = double(kReaderPage.width()) / kPageWindow.width();
    const double toPixelY = double(kReaderPage.height()) / kPageWindow.height();
    // The pair centred across the page, the fields at the foot of the space, the marks above them.
    const int left = int(std::lround(area.center().x() * toPixelX - (kStepPixels + kFieldPixels) / 2.0));
    const int top = int(std::floor(area.bottom() * toPixelY)) - kFieldPixels;
    const auto [leftField, rightField] = fields();
    drawField(page, leftField, QPoint(left, top));
    drawField(page, rightField, QPoint(left + kStepPixels, top));
    // A mark above the middle of each field, to guide the eyes: fused, the two marks become one.
    page.fillOnly(Qt::black);
    for (int x : {left, left + kStepPixels}) {
        const double cx = x + kFieldPixels / 2.0, cy = top - 4 * kMarkPixels;
        page.ellipse(pixelRect(cx - kMarkPixels, cy - kMarkPixels, 2 * kMarkPixels, 2 * kMarkPixels));
    }
}

}  // namespace assets
