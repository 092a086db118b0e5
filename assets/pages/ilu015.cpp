// Page 15: the moon illusion: the same moon in two equal panels, just above a horizon with roofs
// and trees near it, and alone high in an empty sky.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace ilu015_scene {

constexpr double kPanelWidth = 5.9, kPanelHeight = 5.0, kGap = 0.6;
constexpr double kMoon = 0.6;  // radius, the same in both panels
const QColor kSky(0x1E, 0x2C, 0x58), kMoonColour(0xF6, 0xE7, 0xB0), kSilhouette(0x06, 0x08, 0x10);
const QColor kFields[] = {QColor(0x1A, 0x24, 0x20), QColor(0x27, 0x33, 0x2B)};

// The ground below the horizon: fields in two shades, as strips that meet at a vanishing point on
// the horizon, laid over the ground in the darker shade.
void ground(Page& page, Figure& f, const QRectF& panel, double horizon, double vanishX)
{
    page.fillOnly(kFields[0]);
    f.rect(QRectF(panel.left(), horizon, panel.width(), panel.bottom() - horizon));
    const double depth = panel.bottom() - horizon;
    constexpr double kSpread = 0.75;  // the fields' width along the bottom edge
    auto onEdge = [&](double bottomX) {
        // The line from the vanishing point through (bottomX, bottom), cut at the panel's sides.
        const double dx = bottomX - vanishX;
        if (bottomX < panel.left())
            return QPointF(panel.left(), horizon + depth * (panel.left() - vanishX) / dx);
        if (bottomX > panel.right())
            return QPointF(panel.right(), horizon + depth * (panel.right() - vanishX) / dx);
        return QPointF(bottomX, panel.bottom());
    };
    const int reach = int(std::ceil(3 * panel.width() / kSpread));
    page.fillOnly(kFields[1]);
    for (int k = -reach; k < reach; k += 2)
        f.polygon(QPolygonF({QPointF(vanishX, horizon), onEdge(vanishX + k * kSpread), onEdge(vanishX + (k + 1) * kSpread)}));
}

void house(Page& page, Figure& f, double x, double width, double height, double horizon)
{
    page.fillOnly(kSilhouette);
    f.rect(QRectF(x, horizon - height, width, height + 0.02));
    f.polygon(QPolygonF({QPointF(x - 0.08, horizon - height + 0.01), QPointF(x + width / 2, horizon - height - 0.32),
                         QPointF(x + width + 0.08, horizon - height + 0.01)}));
}

void tree(Page& page, Figure& f, double x, double height, double crown, double horizon)
{
    page.fillOnly(kSilhouette);
    f.rect(QRectF(x - 0.05, horizon - height, 0.1, height + 0.02));
    f.circle(QPointF(x, horizon - height - crown * 0.7), crown);
}

}  // namespace ilu015_scene

void ilu015(Page& page)
{
    using namespace ilu015_scene;
    Figure f = page.figure(Arrangement::TextTop, 2 * kPanelWidth + kGap + 0.2, kPanelHeight + 0.3);
    const QRectF low(-kGap / 2 - kPanelWidth, -kPanelHeight / 2, kPanelWidth, kPanelHeight);
    const QRectF high(kGap / 2, -kPanelHeight / 2, kPanelWidth, kPanelHeight);
    for (const QRectF& panel : {low, high}) {
        page.fillOnly(kSky);
        f.rect(panel);
    }
    // Left: the moon rising, whole, just above the horizon, between roofs and trees.
    const double horizon = low.top() + kPanelHeight * 0.64, moonX = low.center().x() + 0.2;
    ground(page, f, low, horizon, moonX);
    house(page, f, moonX - 2.05, 0.7, 0.5, horizon);
    house(page, f, moonX - 1.25, 0.45, 0.35, horizon);
    house(page, f, moonX + 0.95, 0.6, 0.45, horizon);
    tree(page, f, low.left() + 0.45, 0.55, 0.3, horizon);
    tree(page, f, moonX + 1.85, 0.5, 0.26, horizon);
    tree(page, f, moonX + 2.3, 0.7, 0.32, horizon);
    page.fillOnly(kMoonColour);
    f.circle(QPointF(moonX, horizon - kMoon - 0.12), kMoon);
    // Right: the same moon alone, high in an empty sky.
    f.circle(QPointF(high.center().x() + 0.6, high.top() + 1.3), kMoon);
}

}  // namespace assets
