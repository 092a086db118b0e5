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
// the cheek back to the bottom. The lower lobe is three quarters as long as the upper one; the
// upper one meets the round crown in a slight hollow, where the rabbit's ears start.
QPainterPath outline()
{
    QPainterPath p(QPointF(0.6, 1.42));
    p.cubicTo(0.0, 1.4, -0.32, 0.9, -0.72, 0.58);           // the duck's throat, the rabbit's nape
    p.cubicTo(-1.15, 0.3, -1.6, 0.22, -1.92, 0.08);          // under the lower bill
    p.cubicTo(-2.22, -0.05, -2.2, -0.37, -1.92, -0.34);     // its rounded, slightly upturned tip
    p.cubicTo(-1.5, -0.31, -1.05, -0.3, -0.72, -0.3);       // back along the slit
    p.quadTo(-0.58, -0.36, -0.72, -0.42);                   // the corner of the open bill
    p.cubicTo(-1.3, -0.48, -2.0, -0.56, -2.45, -0.76);      // out under the upper bill
    p.cubicTo(-2.85, -0.92, -2.82, -1.34, -2.45, -1.32);    // its rounded tip, a little higher
    p.cubicTo(-1.8, -1.3, -1.0, -1.22, -0.55, -1.25);       // back along its top, down into a hollow
    p.cubicTo(-0.3, -1.6, 0.85, -1.95, 1.75, -1.45);        // where the ears start; the round crown
    p.cubicTo(2.35, -1.05, 2.62, -0.4, 2.58, 0.05);         // the forehead, down to the snout
    p.cubicTo(2.56, 0.27, 2.44, 0.36, 2.28, 0.36);          // the snout's rounded tip
    p.lineTo(1.98, 0.46);                                   // the mouth, a notch under it
    p.lineTo(2.2, 0.58);
    p.cubicTo(2.18, 1.12, 1.35, 1.44, 0.6, 1.42);           // the chin and the cheek, round to the bottom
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
