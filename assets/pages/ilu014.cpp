// Page 14: the Ponzo illusion. The figure on the left holds the two equal red segments between
// converging rails; the live page lays its own lower segment exactly over the lower one.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu014(Page& page)
{
    page.heading();
    page.title();
    page.continua();

    // Two lines converging upwards towards a vanishing point above the segments.
    const QPointF vanishing(1306, 1000);
    for (double bottomX : {760.0, 1852.0}) {
        const QPointF bottom(bottomX, 3600);
        page.bar(bottom, bottom + (vanishing - bottom) * 0.9, 30, QColor(0x33, 0x33, 0x33));
    }

    // The two segments: the live page's segment runs from x 1870 to 2150 twips at y 4640.
    const QPointF lower1 = fromPictureTwips(QPointF(1870, 4640)), lower2 = fromPictureTwips(QPointF(2150, 4640));
    const double upperY = fromPictureTwips(QPointF(0, 3731)).y();
    page.bar(lower1, lower2, 20, Qt::red);
    page.bar(QPointF(lower1.x(), upperY), QPointF(lower2.x(), upperY), 20, Qt::red);

    const double column = 2350;
    const WrappedText about = page.body(page.paragraph(0), QRectF(column, 1060, kRight - column, 0));
    page.body(page.paragraph(1), QRectF(column, about.bottom + 200, kRight - column, 0),
              fitting(page.paragraph(1), style::body, kRight - column));
}

}  // namespace assets
