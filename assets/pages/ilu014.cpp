// Page 14: the Ponzo illusion. On the left, two rails converging upwards hold two equal red
// segments; the live page lays its own lower segment (`linea`, 2 pixels thick from x 1870 to 2150
// twips at y 4640) over the lower one and lets the user lengthen it. The text and the exercise go
// on the right.

#include "layout.h"
#include "pages.h"

namespace assets {
namespace {

// Positions in twips of `Picture1`, where the live controls are placed.
// Both segments cover the pixels `linea` covers at rest on a 96-dpi display, where a pixel is 15
// twips: the columns of x 1870 and 2150 and those between (1860 to 2160), two rows thick. They are
// drawn in the twips of `Picture1`, so that their edges fall on whole pixels and nothing of them
// is anti-aliased: at rest the two segments are exactly equal, and "Comparar" draws its blue lines
// on the end columns of both.
constexpr QRectF kUpperSegment{QPointF(1860, 3720), QPointF(2160, 3750)};
constexpr QRectF kLowerSegment{QPointF(1860, 4620), QPointF(2160, 4650)};
constexpr QRect kPictureTwips{0, 0, 8880, 6240};
// The rails: each passes 60 twips outside the ends of the upper segment, widening downwards;
// they stop above the scroll bar `alargar` (top at 5160).
constexpr double kAxis = 2010;
constexpr double kApexY = 2300, kTopY = 2500, kBottomY = 4950;
constexpr double kSpreadPerTwip = 210.0 / (3735 - kApexY);  // half-width 210 at the upper segment
constexpr double kRailWidth = 30;                            // two pixels

void fillOnWholePixels(Page& page, const QRectF& twips, const QColor& color)
{
    page.writer().setWindowExt(kPictureTwips.size());  // the window's origin is (0, 0) on every page
    page.fillOnly(color);
    page.polygon(QPolygonF({twips.topLeft(), twips.topRight(), twips.bottomRight(), twips.bottomLeft()}));
    page.writer().setWindowExt(page.window().size());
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
    fillOnWholePixels(page, kUpperSegment, Qt::red);
    fillOnWholePixels(page, kLowerSegment, Qt::red);

    const double column = 2350;
    const WrappedText about = page.body(page.paragraph(0), QRectF(column, 1060, kRight - column, 0));
    page.body(page.paragraph(1), QRectF(column, about.bottom + 200, kRight - column, 0),
              fitting(page.paragraph(1), style::body, kRight - column));
}

}  // namespace assets
