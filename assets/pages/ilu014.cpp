// Page 14: the Ponzo illusion. On the left, two rails converging upwards hold two equal red
// segments; the live page lays its own lower segment (`linea`, 2 pixels thick from x 1870 to 2150
// twips at y 4640) over the lower one and lets the user lengthen it. The text and the exercise go
// on the right.

#include "layout.h"
#include "pages.h"

namespace assets {
namespace {

// Positions in twips of `Picture1`, where the live controls are placed.
// The upper segment, where the exercise expects it.
constexpr QRectF kUpperSegment{QPointF(1866, 3718), QPointF(2161, 3744)};
// The lower segment: the pixels `linea` covers at rest on a 96-dpi display (x 1870 to 2150 and
// y 4640, two pixels thick), so that at rest nothing of it shows beside the live line.
constexpr QRectF kLowerSegment{QPointF(1875, 4620), QPointF(2145, 4650)};
// The rails: each passes 60 twips outside the ends of the upper segment, widening downwards;
// they stop above the scroll bar `alargar` (top at 5160).
constexpr double kAxis = 2013.5;
constexpr double kApexY = 2300, kTopY = 2500, kBottomY = 4950;
constexpr double kSpreadPerTwip = 208.0 / (3731 - kApexY);  // half-width 208 at the upper segment
constexpr double kRailWidth = 30;                            // two pixels

void fillTwips(Page& page, const QRectF& twips, const QColor& color)
{
    page.fillOnly(color);
    const QRectF r = fromPictureTwips(twips);
    page.polygon(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
}

void rails(Page& page)
{
    const QColor rail(0x33, 0x33, 0x33);
    for (double side : {-1.0, 1.0}) {
        const auto at = [side](double y) { return QPointF(kAxis + side * kSpreadPerTwip * (y - kApexY), y); };
        const QPointF top = at(kTopY), bottom = at(kBottomY);
        const QPointF half(kRailWidth / 2, 0);
        page.fillOnly(rail);
        page.polygon(QPolygonF({fromPictureTwips(top - half), fromPictureTwips(top + half),
                                fromPictureTwips(bottom + half), fromPictureTwips(bottom - half)}));
    }
}

}  // namespace

void ilu014(Page& page)
{
    page.heading();
    page.title();
    page.continua();

    rails(page);
    fillTwips(page, kUpperSegment, Qt::red);
    fillTwips(page, kLowerSegment, Qt::red);

    const double column = 2350;
    const WrappedText about = page.body(page.paragraph(0), QRectF(column, 1060, kRight - column, 0));
    page.body(page.paragraph(1), QRectF(column, about.bottom + 200, kRight - column, 0),
              fitting(page.paragraph(1), style::body, kRight - column));
}

}  // namespace assets
