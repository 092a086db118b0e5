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

// The figure's frame: the two shapes sit in it with a margin all round, where the tint can spread.
constexpr double kFrameWidth = 11.4, kFrameHeight = 4.3;

// A rounded shape of about 2 kHalfWidth x 2 kHalfHeight units whose outline undulates in kWaves
// small regular waves of kWave units, as in the figures of Pinna, Brelstaff and Spillmann (2001).
constexpr double kHalfWidth = 2.45, kHalfHeight = 1.80;
constexpr int kWaves = 42;
constexpr double kWave = 0.065;
QPolygonF wavyShape(QPointF centre)
{
    constexpr int kPoints = 2560;
    // A lumpy oval, scaled to span the box exactly.
    QPolygonF oval;
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2 * M_PI * i / kPoints;
        const double r = 1 + 0.1 * std::sin(3 * a + 0.6) + 0.05 * std::cos(2 * a);
        oval << QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    const QRectF box = oval.boundingRect();
    QPolygonF shape;
    for (int i = 0; i < kPoints; ++i) {
        const QPointF o = oval[i] - box.center();
        const QPointF p(o.x() * 2 * kHalfWidth / box.width(), o.y() * 2 * kHalfHeight / box.height());
        const double a = 2 * M_PI * i / kPoints;
        shape << centre + p * (1 + kWave * std::sin(kWaves * a) / std::hypot(p.x(), p.y()));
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
    Figure f = page.figure(Arrangement::TextTop, kFrameWidth, kFrameHeight);
    // A dark purple and a light, saturated orange.
    const QColor purple(88, 16, 120), orange(255, 176, 24);
    constexpr double kLine = 0.076;  // each of the two lines, about 4 pixels at the reader's size
    // Left: purple outside, orange inside; right: the same shape, orange outside, purple inside.
    constexpr double kApart = kHalfWidth + 0.4;
    doubleLine(page, f, wavyShape(QPointF(-kApart, 0)), kLine, purple, orange);
    doubleLine(page, f, wavyShape(QPointF(kApart, 0)), kLine, orange, purple);
}

}  // namespace assets
