// Page 108: the three-band spiral. The spiral and its buttons are live on the left; the page drawing
// holds the text and, on the right, the still many-coloured pattern of triangles to look at after it.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu108(Page& page)
{
    page.heading();
    const double below = page.title() + 120;
    page.continua();
    // The text and the triangles stand right of the spiral's box (240 to 4240 twips across).
    const double left = fromPictureTwips(QPointF(4240, 0)).x() + 150;
    const WrappedText t = page.body(QRectF(left, below, kRight - left, 0));

    // Triangles in a grid of squares, each square cut along a diagonal, colours picked by a fixed
    // sequence so that neighbours differ.
    const QColor palette[] = {QColor(0xE6, 0x1E, 0x2B), QColor(0xFF, 0xC2, 0x0E), QColor(0x12, 0x9A, 0x4A),
                              QColor(0x1C, 0x4E, 0xC4), QColor(0xF2, 0x6B, 0x1D), QColor(0x8E, 0x2D, 0xB5),
                              QColor(0x0F, 0xB5, 0xC9), QColor(0xFF, 0xFF, 0xFF), QColor(0x1A, 0x1A, 0x1A)};
    // The panel ends well above "continúa", which stands under its right half.
    const QRectF area(QPointF(left, t.bottom + 160), QPointF(kRight, kContentBottom - 130));
    constexpr int cols = 8, rows = 6;
    Figure f = Figure::fitted(page, area, cols, rows);
    unsigned seed = 7;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 9;
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const double x = c - cols / 2.0, y = r - rows / 2.0;
            const bool slash = (r + c) % 2 == 0;
            const QPointF a(x, y), b(x + 1, y), cc(x + 1, y + 1), d(x, y + 1);
            const unsigned first = next();
            unsigned second = next();
            if (second == first)
                second = (second + 4) % 9;
            page.fillOnly(palette[first]);
            f.polygon(slash ? QPolygonF({a, b, d}) : QPolygonF({a, b, cc}));
            page.fillOnly(palette[second]);
            f.polygon(slash ? QPolygonF({b, cc, d}) : QPolygonF({a, cc, d}));
        }
    // A dark frame, so that the white triangles on the panel's edge do not run into the page.
    f.outline(QPolygonF({QPointF(-cols / 2.0, -rows / 2.0), QPointF(cols / 2.0, -rows / 2.0), QPointF(cols / 2.0, rows / 2.0),
                         QPointF(-cols / 2.0, rows / 2.0)}),
              0.06, QColor(0x1A, 0x1A, 0x1A));
}

}  // namespace assets
