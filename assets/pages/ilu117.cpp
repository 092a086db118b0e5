// Page 117: Emmert's law: the same afterimage looks small on a near hand and large on a far wall.
// On the left, a red disc to stare at; on the right, the eye, the hand and the wall seen from the
// side, with the afterimage on the face of each that looks at the eye.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {
namespace ilu117_parts {

constexpr QPointF kPupil(-3.55, 0);  // where the lines of sight meet
constexpr double kHandX = -0.9, kWallX = 5.3;
constexpr double kWallHalf = 1.28;  // half the afterimage's height on the wall

// Half the height of the lines' cone at x: the afterimage's size at that distance.
double coneAt(double x) { return kWallHalf * (x - kPupil.x()) / (kWallX - kPupil.x()); }

}  // namespace ilu117_parts

void ilu117(Page& page)
{
    using namespace motif;
    using namespace ilu117_parts;
    Figure f = page.figure(Arrangement::TextTop, 12.4, 3.9);
    const QColor sight(0x90, 0x90, 0x90), afterimage(0x30, 0xB0, 0xB0);
    // The disc to stare at, with its fixation dot and its label, framed apart from the diagram.
    page.strokeOnly(QColor(0xB0, 0xB0, 0xB0), 0);
    // The disc is 2.3 units across; its frame reaches left into the margin's room beside the schema.
    const QPointF disc(-5.9, -0.25);
    f.rect(QRectF(-7.25, -1.6, 2.7, 3.2));
    page.fillOnly(QColor(0xE0, 0x20, 0x20));
    f.circle(disc, 1.15);
    page.fillOnly(kInk);
    f.circle(disc, 0.07);
    page.textCentred(f.at(disc.x(), 1.33), QStringLiteral("mírelo 30 s"), style::caption);
    // The eye, looking right.
    page.fillOnly(Qt::white);
    page.pen(kInk, 0);
    f.ellipse(QPointF(-3.75, 0), 0.45, 0.28);
    page.fillOnly(kInk);
    f.circle(QPointF(-3.55, 0), 0.12);
    // Lines of sight through the edges of the afterimage: solid from the eye to the hand, which stops
    // them, and dashed beyond it, out to the wall that the eye sees once the hand is gone.
    const double handFace = kHandX - 0.07, handBack = kHandX + 0.07, wallFace = kWallX - 0.09;
    for (const double side : {-1.0, 1.0}) {
        f.bar(kPupil, QPointF(handFace, side * coneAt(handFace)), 0.03, sight);
        dashed(f, QPointF(handBack + 0.05, side * coneAt(handBack + 0.05)), QPointF(wallFace, side * coneAt(wallFace)),
               0.03, 0.12, sight);
    }
    f.bar(QPointF(kHandX, -0.81), QPointF(kHandX, 0.81), 0.14, QColor(0xC0, 0x9A, 0x70));
    f.bar(QPointF(kWallX, -1.57), QPointF(kWallX, 1.57), 0.18, QColor(0x8A, 0x7A, 0x66));
    // The afterimage on the near face of each, as tall as the cone where it lies.
    page.fillOnly(afterimage);
    f.ellipse(QPointF(handFace - 0.06, 0), 0.06, coneAt(handFace - 0.06));
    f.ellipse(QPointF(wallFace - 0.13, 0), 0.13, coneAt(wallFace - 0.13));
    page.textCentred(f.at(kHandX, 1.1), QStringLiteral("mano"), style::caption);
    page.textCentred(f.at(kWallX, -1.74), QStringLiteral("pared"), style::caption);
    page.textCentred(f.at(-3.75, 0.62), QStringLiteral("ojo"), style::caption);
}

}  // namespace assets
