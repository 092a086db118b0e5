// Page 50: the Penrose triangle: three beams at right angles that close a loop no object could.

#include <array>
#include <cmath>
#include <vector>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu050(Page& page)
{
    // Three square beams along x, y and z, seen in isometric projection. Points that differ by a
    // multiple of (1, 1, 1) fall on the same place of the drawing, so the end of the third beam meets
    // the start of the first.
    constexpr double L = 5, w = 1;
    const QColor top(0xE8, 0xC9, 0x7A), sideX(0xB0, 0x6E, 0x2C), sideY(0x6E, 0x3E, 0x16);
    struct Face {
        QColor colour;
        std::array<std::array<double, 3>, 4> corners;
    };
    // In drawing order: beam A, along x, comes last, as its start lies over the top of beam C.
    const Face faces[] = {
        {sideX, {{{L, L - w, 0}, {L, L, 0}, {L, L, L}, {L, L - w, L}}}},  // beam C, rising along z
        {sideY, {{{L - w, L, 0}, {L, L, 0}, {L, L, L}, {L - w, L, L}}}},
        {top, {{{L - w, 0, w}, {L, 0, w}, {L, L - w, w}, {L - w, L - w, w}}}},  // beam B, along y
        {sideX, {{{L, 0, 0}, {L, L - w, 0}, {L, L - w, w}, {L, 0, w}}}},
        {top, {{{0, 0, w}, {L - w, 0, w}, {L - w, w, w}, {0, w, w}}}},  // beam A, along x
        {sideY, {{{0, w, 0}, {L - w, w, 0}, {L - w, w, w}, {0, w, w}}}},
    };
    std::vector<QPolygonF> outlines;
    QRectF box;
    for (const Face& face : faces) {
        QPolygonF p;
        for (const auto& [x, y, z] : face.corners)
            p << QPointF((x - y) * std::cos(M_PI / 6), (x + y) / 2 - z);
        box = outlines.empty() ? p.boundingRect() : box.united(p.boundingRect());
        outlines.push_back(p);
    }
    // The triangle fills the space beside the text, centred in it, half a beam clear all round.
    Figure f = page.figure(Arrangement::TextLeft, box.width() + 1, box.height() + 1, 2500);
    page.pen(QColor(0x2A, 0x1A, 0x08), 0);
    for (size_t i = 0; i < outlines.size(); ++i) {
        page.brush(faces[i].colour);
        f.polygon(outlines[i].translated(-box.center()));
    }
}

}  // namespace assets
