// Page 48: figure and ground in a mosaic of arrows of one shape.

#include <QPainterPath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu048(Page& page)
{
    // Rows one unit high, black arrows pointing right and white arrows pointing left in turn. An
    // arrow is a shaft 1.5 long and one row high and a head one unit long whose barbs reach half a
    // row into the rows on either side. The white arrows are the black ones turned half round:
    // a white head sits between the barbs of the two black heads above and below it, and the tip
    // of every arrow touches the tail of the next one in its row. So the pieces fill the plane
    // with no gap and no overlap, and either colour can be the ground. An even number of rows, black
    // at the top and white at the bottom, gives both colours as many arrows and as much area: turned
    // half round about the frame's middle, the mosaic swaps its colours.
    constexpr int rows = 4, arrows = 5;
    const double shaft = 1.5, head = 1.0, period = shaft + head, barb = 0.5;
    const double width = arrows * period, height = rows;
    // Kept well clear of "continúa", which stands under the right end of the mosaic, with air
    // between it and the text above.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 60, 0, -60), width, height * 1.05);
    const QRectF frame(-width / 2, -height / 2, width, height);
    page.fillOnly(Qt::white);
    f.rect(frame);
    // The frame cuts through the middle of the shafts at both sides, so that arrows of both colours
    // are cut alike: at each side one colour loses its tail and the other its head.
    const double start = frame.left() - shaft / 2;
    QPainterPath black;
    // The black row just below the frame counts too: its barbs reach up into the last white row.
    for (int r = 0; r <= rows; r += 2) {
        const double y = frame.top() + r;
        for (int j = -1; j <= arrows; ++j) {
            const double tail = start + j * period, base = tail + shaft;
            black.addPolygon(QPolygonF({QPointF(tail, y), QPointF(base, y), QPointF(base, y - barb),
                                        QPointF(base + head, y + 0.5), QPointF(base, y + 1 + barb),
                                        QPointF(base, y + 1), QPointF(tail, y + 1), QPointF(tail, y)}));
        }
    }
    QPainterPath clip;
    clip.addRect(frame);
    black = black.intersected(clip).simplified();
    QList<QPolygonF> outlines;
    for (const QPolygonF& p : black.toSubpathPolygons())
        outlines << f.map(p);
    page.fillOnly(Qt::black);
    page.evenOddShape(outlines);
    page.strokeOnly(Qt::black, 0);
    f.rect(frame);
}

}  // namespace assets
