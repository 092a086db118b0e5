// Page 85: irradiation in an eclipse. The page drawing shows a light disc bitten by a black disc
// and its negative; the window drawing behind the picture holds the same idea in a black panel.

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {
namespace {

const QColor kLight(Qt::white);

// A square panel of `ground`, `side` figure units high, centred on the figure's centre, with a disc
// of `disc` partly covered by a disc of the ground colour and the same radius, as the moon covers the
// sun: what is left is a thin crescent, at its widest (along the line between the centres) as wide
// as the two centres lie apart.
void eclipse(Figure& f, double side, const QColor& ground, const QColor& disc)
{
    f.canvas().fillOnly(ground);
    f.rect(QRectF(-side / 2, -side / 2, side, side));
    // The crescent is at its widest 18 % of the disc's diameter, its horns turned 15 degrees up
    // from the vertical; a spread at an edge of a few minutes of arc then shows on it.
    const double r = side * 0.28;
    const double tilt = qDegreesToRadians(15.0);
    const QPointF bite = 0.36 * r * QPointF(std::cos(tilt), -std::sin(tilt));  // the covering disc's centre from the light disc's
    // The crescent runs across from the disc's left edge to the right end of its upper horn, where
    // the two circles cross, and down from the disc's top to its bottom: centre that box in the panel.
    // The covering disc, right of the crescent, stays inside the panel.
    const double d = std::hypot(bite.x(), bite.y());
    const double halfChord = std::sqrt(r * r - d * d / 4);
    const double horn = bite.x() / 2 + halfChord * std::abs(bite.y()) / d;
    const QPointF centre((r - horn) / 2, 0);
    f.canvas().fillOnly(disc);
    f.circle(centre, r);
    f.canvas().fillOnly(ground);
    f.circle(centre + bite, r);
}

}  // namespace

void ilu085(Page& page)
{
    const QRectF figure = page.standard(Arrangement::TextTop);
    // Two panels that show square (a logical unit across looks longer than one down), 300 apart.
    const double side = std::min(figure.height() - 100, figure.width() / 2 - 300);
    const double across = side * kSquareX;
    const double y = figure.top() + 50 + side / 2;
    const double cx = figure.center().x();
    Figure left(page, QPointF(cx - 150 - across / 2, y), 1);
    eclipse(left, side, Qt::black, kLight);
    Figure rightFigure(page, QPointF(cx + 150 + across / 2, y), 1);
    eclipse(rightFigure, side, Qt::white, Qt::black);
    page.strokeOnly(QColor(0x60, 0x60, 0x60), 6);
    rightFigure.rect(QRectF(-side / 2, -side / 2, side, side));
}

QByteArray ilu085Window()
{
    Page page(85);
    page.heading();
    // The first sentence of the page text is the window drawing's short text.
    const QString text = catalogue::paragraphs(page.plan()).value(0);
    const QString first = text.left(text.indexOf(QLatin1Char('.')) + 1);
    page.body(first, QRectF(kLeft, 700, 2600, 0));
    Figure panel(page, QPointF(4150, 2150), 1);
    eclipse(panel, 2300, Qt::black, kLight);
    page.continua();
    return page.finish();
}

}  // namespace assets
