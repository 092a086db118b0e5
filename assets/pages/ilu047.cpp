// Page 47: the duck-rabbit: a duck looking left, or a rabbit looking right.

#include <QPainterPath>
#include <QTransform>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace ilu047_detail {

// The one closed outline of the figure, in units (y down): from the bottom of the head up the
// throat, along the lower bill (the rabbit's lower ear), back along the slit, out along the upper
// bill, over the crown and the forehead to the rabbit's snout, past its mouth, round the chin and
// the cheek back to the bottom, held in close so that the rabbit's face is not weighed down. The
// lower lobe is three quarters as long as the upper one. The upper one is about 1.3 times as wide
// at its base as at its broad tip; the lower one is a little narrower where it meets the head, over
// a deep hollow and a round nape, than at its middle, as an ear is. Both curve up a little towards
// the tip, more ears than bill. The
// slit between them opens towards the tips. The upper lobe meets the round crown in a clear hollow,
// where the rabbit's ears start.
QPainterPath outline()
{
    QPainterPath p(QPointF(0.6, 1.36));
    // The throat rounds up from the bottom, turns into the hollow under the bill and runs, straight
    // at first and then bulging a little more and more, into the underside of the lower bill: the
    // curves share their tangent where they meet, and the hollow ends without a bend.
    p.cubicTo(0.2, 1.37, -0.08, 1.2, -0.15, 0.95);          // the duck's throat, the rabbit's nape
    p.cubicTo(-0.2, 0.77, -0.42, 0.4, -0.72, 0.37);          // the deep hollow under the bill
    p.cubicTo(-1.12, 0.31, -1.62, 0.42, -2.15, 0.11);         // under the lower bill, a little full
    p.cubicTo(-2.35, -0.02, -2.51, -0.53, -2.13, -0.52);     // its rounded tip, turned up a little
    p.cubicTo(-1.6, -0.51, -0.98, -0.36, -0.7, -0.32);      // back along the slit, which closes
    p.quadTo(-0.52, -0.36, -0.68, -0.46);                   // towards the corner of the open bill
    p.cubicTo(-1.05, -0.66, -1.9, -0.86, -2.4, -1.0);       // out under the upper bill
    p.cubicTo(-2.9, -1.14, -2.9, -1.72, -2.42, -1.7);       // its rounded tip, turned up a little
    p.cubicTo(-1.9, -1.68, -1.35, -1.5, -0.95, -1.5);        // back along its top, widening
    p.cubicTo(-0.75, -1.5, -0.62, -1.27, -0.42, -1.28);     // down into a hollow, where the ears
    p.cubicTo(-0.2, -1.29, -0.1, -1.75, 0.55, -1.85);       // start, and up over the round crown
    p.cubicTo(1.1, -1.93, 1.45, -1.65, 1.75, -1.45);
    p.cubicTo(2.35, -1.05, 2.62, -0.75, 2.6, -0.4);          // the forehead, down to the snout
    p.cubicTo(2.58, -0.18, 2.46, -0.1, 2.3, -0.1);           // the snout's rounded tip
    p.lineTo(2.0, 0.0);                                      // the mouth, a notch under it
    p.lineTo(2.22, 0.12);
    p.cubicTo(2.2, 0.78, 1.45, 1.38, 0.6, 1.36);           // the chin and the cheek, round to the bottom
    p.closeSubpath();
    return p;
}

}  // namespace ilu047_detail

void ilu047(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 5.8, 3.8, 2500);
    const QColor line(0x22, 0x22, 0x22);
    const QPainterPath edge = ilu047_detail::outline();
    const QPainterPath& inside = edge;
    page.fillOnly(QColor(0xFB, 0xF6, 0xEA));
    // Flattened at a fine scale: the path is in units, and Qt flattens curves to about a unit.
    const double fine = 1000;
    f.polygon(QTransform::fromScale(1 / fine, 1 / fine).map(inside.toFillPolygon(QTransform::fromScale(fine, fine))));
    f.stroke(edge, 0.09, line);
    page.fillOnly(line);
    f.circle(QPointF(0.3, -0.85), 0.15);
}

}  // namespace assets
