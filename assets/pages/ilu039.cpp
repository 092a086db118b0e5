// Page 39: bars with wedges. The page drawing carries heading, title, text and "continúa"; the two
// pictures shown in turn by the live page are separate drawings.

#include "layout.h"
#include "pages.h"

namespace assets {
namespace {

constexpr QRect kPictureBox{0, 0, 4480, 2940};

}  // namespace

void ilu039(Page& page)
{
    // The middle of the page belongs to the live pictures and their buttons; the text goes below them.
    page.heading();
    page.title();
    page.body(QRectF(kLeft, 3440, kRight - kLeft, 0));
    page.continua();
}

// The two pictures of the live page, made for their box (5172 x 1812 twips, about 345 x 121
// pixels): five grey bars and four white gaps, each gap a row of black wedges, each wedge filling the
// gap at one end and running out to a point at the other, so that the edge between black and white
// crosses the gap on a slant. In the first picture every wedge leans the same way: the slants add up
// and the gaps, and with them the bars, look tilted. In the second the lean alternates along each
// gap: the slants cancel and the bars look straight.
QByteArray ilu039Picture(bool second)
{
    constexpr double margin = 120, barHeight = 400, gap = 160;
    constexpr int wedgesPerGap = 14;
    const QRectF area = QRectF(kPictureBox).adjusted(margin, 0, -margin, 0);
    const double top = (kPictureBox.height() - 5 * barHeight - 4 * gap) / 2;
    const double step = area.width() / wedgesPerGap;

    Canvas c(kPictureBox, kPictureBox);
    c.fillOnly(Qt::white);
    c.rect(QRectF(kPictureBox));
    c.fillOnly(QColor(0x8E, 0x8E, 0x8E));
    for (int bar = 0; bar < 5; ++bar)
        c.rect(QRectF(area.left(), top + bar * (barHeight + gap), area.width(), barHeight));
    c.fillOnly(Qt::black);
    for (int g = 0; g < 4; ++g) {
        const double y0 = top + g * (barHeight + gap) + barHeight, y1 = y0 + gap;
        for (int k = 0; k < wedgesPerGap; ++k) {
            const double x0 = area.left() + k * step, x1 = x0 + step;
            const bool risingEdge = !second || k % 2 == 0;
            if (risingEdge)  // black along the upper bar, pointing right
                c.polygon(QPolygonF({QPointF(x0, y0), QPointF(x1, y0), QPointF(x0, y1)}));
            else  // black along the lower bar, pointing right
                c.polygon(QPolygonF({QPointF(x0, y0), QPointF(x1, y1), QPointF(x0, y1)}));
        }
    }
    return c.finish();
}

}  // namespace assets
