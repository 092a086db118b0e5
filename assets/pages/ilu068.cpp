// Page 68: the watercolour effect: an orange line inside a purple outline tints the whole shape;
// beside it the same shape with the two colours swapped.

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace watercolour {

// A rounded shape whose outline undulates in 36 small regular waves, as in the figures of Pinna,
// Brelstaff and Spillmann (2001).
QPolygonF wavyShape(QPointF centre)
{
    QPolygonF shape;
    constexpr int kPoints = 1440;
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2 * M_PI * i / kPoints;
        const double r = 1.6 + 0.18 * std::sin(3 * a + 0.6) + 0.1 * std::cos(2 * a) + 0.06 * std::sin(36 * a);
        shape << centre + QPointF(std::cos(a) * r * 1.2, std::sin(a) * r);
    }
    return shape;
}

// Fills `region` (in units, scaled by kScale) on the figure.
constexpr double kScale = 1000;  // path operations are done in thousandths of a unit
void fill(Page& page, Figure& f, const QPainterPath& region, const QColor& colour)
{
    QList<QPolygonF> outlines;
    for (const QPolygonF& polygon : region.toSubpathPolygons()) {
        QPolygonF mapped;
        for (const QPointF& p : polygon)
            mapped << f.at(p / kScale);
        outlines << mapped;
    }
    page.fillOnly(colour);
    page.evenOddShape(outlines);
}

// Two lines of `width` along the wavy outline, touching: `outer` on the outside, `inner` inside.
void doubleLine(Page& page, Figure& f, const QPolygonF& shape, double width, const QColor& outer, const QColor& inner)
{
    QPainterPath outline;
    outline.addPolygon(QTransform::fromScale(kScale, kScale).map(shape));
    outline.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(2 * width * kScale);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath band = stroker.createStroke(outline).simplified();
    fill(page, f, band.subtracted(outline), outer);
    fill(page, f, band.intersected(outline), inner);
}

}  // namespace watercolour

void ilu068(Page& page)
{
    using namespace watercolour;
    Figure f = page.figure(Arrangement::TextTop, 11, 4.1);
    const QColor purple(0x6A, 0x1B, 0x9A), orange(250, 170, 60);
    constexpr double kLine = 0.075;  // each of the two lines, about 3 pixels at the reader's size
    // Left: purple outside, orange inside; right: the same shape, orange outside, purple inside.
    doubleLine(page, f, wavyShape(QPointF(-2.8, 0)), kLine, purple, orange);
    doubleLine(page, f, wavyShape(QPointF(2.8, 0)), kLine, orange, purple);
}

}  // namespace assets
