// Page 32: the part of the grey mortar: grey, black and thick mortar side by side.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu032(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 13.2, 4.6);
    // Ten courses of twelve tiles each, nearly square: enough tiles along a course for its tilt to show.
    // Each panel is framed in its own mortar, so that its white end tiles stay apart from the page.
    cafeWall(f, QRectF(-6.5, -2.2, 4, 3.6), 10, 12, 0.06, QColor(0x88, 0x88, 0x88), 0.5, true);
    cafeWall(f, QRectF(-2, -2.2, 4, 3.6), 10, 12, 0.06, Qt::black, 0.5, true);
    cafeWall(f, QRectF(2.5, -2.2, 4, 3.6), 10, 12, 0.16, QColor(0x88, 0x88, 0x88), 0.5, true);
    page.textCentred(f.at(-4.5, 2.1), QStringLiteral("mortero gris"), style::caption);
    page.textCentred(f.at(0, 2.1), QStringLiteral("mortero negro"), style::caption);
    page.textCentred(f.at(4.5, 2.1), QStringLiteral("mortero grueso"), style::caption);
}

}  // namespace assets
