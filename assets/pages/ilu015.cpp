// Page 15: the moon illusion: the same moon in two equal panels, resting on a far horizon lined
// with small roofs and trees, and alone high in an empty sky.

#include <cmath>
#include <iterator>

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

// The skyline of a far-off village: a row of small roofs and trees along the whole horizon, none
// taller than a quarter of the moon's diameter. It runs on in front of the moon, whose lower edge
// sits on the horizon, so the moon shows beyond the village; the roofs and trees there are a
// fifth lower, so that they hide only about the bottom seventh of the disc. The shapes repeat in an irregular
// cycle so the row does not read as a pattern.
void skyline(Page& page, Figure& f, const QRectF& panel, double horizon, double moonX)
{
    struct Shape {
        bool house;
        double width, height;  // a house's walls and roof together; a tree's crown and trunk
    };
    static constexpr Shape kCycle[] = {
        {true, 0.20, 0.22}, {false, 0.14, 0.26}, {true, 0.14, 0.16}, {true, 0.24, 0.28}, {false, 0.10, 0.18},
        {false, 0.16, 0.30}, {true, 0.18, 0.19}, {false, 0.12, 0.22}, {true, 0.26, 0.24}, {true, 0.12, 0.14},
        {false, 0.18, 0.27}, {true, 0.16, 0.21},
    };
    constexpr double kSpacing = 0.05;  // between shapes
    constexpr double kInFront = 0.8;  // the height of a shape in front of the moon, against its own
    page.fillOnly(kSilhouette);
    double x = panel.left() + kSpacing;
    for (size_t i = 0;; ++i) {
        Shape s = kCycle[i % std::size(kCycle)];
        if (x + s.width > panel.right() - kSpacing)
            break;
        if (x + s.width > moonX - kMoon && x < moonX + kMoon)
            s.height *= kInFront;
        const double top = horizon - s.height;
        if (s.house) {
            const double eaves = horizon - s.height * 0.6;
            f.rect(QRectF(x, eaves, s.width, horizon - eaves + 0.02));
            f.polygon(QPolygonF({QPointF(x - 0.02, eaves + 0.005), QPointF(x + s.width / 2, top),
                                 QPointF(x + s.width + 0.02, eaves + 0.005)}));
        } else {
            const double crown = s.width / 2, centre = x + crown;
            f.rect(QRectF(centre - 0.015, top + crown, 0.03, s.height - crown + 0.02));
            f.ellipse(QPointF(centre, top + crown * 1.3), crown, crown * 1.3);
        }
        x += s.width + kSpacing;
    }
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
    // Left: the moon rising, its lower edge on the horizon, behind the far roofs and trees.
    const double horizon = low.top() + kPanelHeight * 0.64, moonX = low.center().x() + 0.2;
    ground(page, f, low, horizon, moonX);
    page.fillOnly(kMoonColour);
    f.circle(QPointF(moonX, horizon - kMoon), kMoon);
    skyline(page, f, low, horizon, moonX);
    // Right: the same moon alone, high in an empty sky.
    page.fillOnly(kMoonColour);
    f.circle(QPointF(high.center().x() + 0.6, high.top() + 1.3), kMoon);
}

}  // namespace assets
