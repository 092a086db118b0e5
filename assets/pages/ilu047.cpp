// Page 47: the duck-rabbit: a duck looking left, or a rabbit looking right.

#include <QPainterPath>
#include <QTransform>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace ilu047_detail {

// The one outline of the figure, in units (y down), as an open line: up the neck on the left, along
// the lower bill (the rabbit's lower ear), back along the slit, out along the upper bill, over the
// crown and the forehead to the rabbit's snout, past its mouth and down the neck on the right.
QPainterPath outline()
{
    QPainterPath p(QPointF(0.05, 1.85));
    p.cubicTo(0.0, 1.3, -0.3, 0.8, -0.85, 0.55);           // the duck's throat, the rabbit's nape
    p.cubicTo(-1.35, 0.35, -1.8, 0.3, -2.15, 0.1);          // under the lower bill
    p.cubicTo(-2.45, -0.05, -2.42, -0.38, -2.12, -0.34);    // its rounded, slightly upturned tip
    p.cubicTo(-1.65, -0.28, -1.15, -0.3, -0.72, -0.3);      // back along the slit
    p.quadTo(-0.58, -0.36, -0.72, -0.42);                   // the corner of the open bill
    p.cubicTo(-1.3, -0.46, -2.0, -0.5, -2.45, -0.66);       // out under the upper bill
    p.cubicTo(-2.85, -0.8, -2.82, -1.22, -2.45, -1.2);      // its rounded tip, a little higher
    p.cubicTo(-1.8, -1.24, -1.05, -1.38, -0.45, -1.3);       // back along its top to the head
    p.cubicTo(0.0, -1.52, 1.1, -1.72, 1.8, -1.25);          // the crown
    p.cubicTo(2.35, -0.88, 2.62, -0.35, 2.58, 0.05);        // the forehead, down to the snout
    p.cubicTo(2.56, 0.27, 2.44, 0.36, 2.28, 0.36);          // the snout's rounded tip
    p.lineTo(1.98, 0.46);                                   // the mouth, a notch under it
    p.lineTo(2.2, 0.58);
    p.cubicTo(2.16, 0.86, 1.92, 1.0, 1.58, 1.1);            // the chin
    p.cubicTo(1.42, 1.3, 1.45, 1.6, 1.55, 1.85);            // the neck on the right
    return p;
}

}  // namespace ilu047_detail

void ilu047(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 5.8, 4, 2500);
    const QColor line(0x22, 0x22, 0x22);
    const QPainterPath edge = ilu047_detail::outline();
    QPainterPath inside = edge;
    inside.closeSubpath();  // across the foot of the neck, which has no line
    page.fillOnly(QColor(0xFB, 0xF6, 0xEA));
    // Flattened at a fine scale: the path is in units, and Qt flattens curves to about a unit.
    const double fine = 1000;
    f.polygon(QTransform::fromScale(1 / fine, 1 / fine).map(inside.toFillPolygon(QTransform::fromScale(fine, fine))));
    f.stroke(edge, 0.09, line);
    page.fillOnly(line);
    f.circle(QPointF(0.25, -0.78), 0.15);
}

}  // namespace assets
