// Page 117: Emmert's law: the same afterimage looks small on a near hand and large on a far wall.
// On the left, a red disc to stare at; on the right, the eye, the hand and the wall seen from the
// side, with the afterimage on the face of each that looks at the eye.

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {
namespace ilu117_parts {

constexpr double kWallHalf = 1.28;  // half the afterimage's height on the wall

// The schema across the page, from the eye beside the disc's frame to the wall at the text's right
// margin: the eye's pupil, where the lines of sight meet, the hand and the wall (x in figure units).
// The hand stands at 0.3 of the way to the wall, so the afterimage on the wall is 3.3 times as tall.
struct Schema {
    double pupil, hand, wall;
    // Half the height of the lines' cone at x: the afterimage's size at that distance.
    double coneAt(double x) const { return kWallHalf * (x - pupil) / (wall - pupil); }
};
constexpr double kHandShare = 2.65 / 8.85;
constexpr double kDiscFrameWidth = 2.7;

}  // namespace ilu117_parts

void ilu117(Page& page)
{
    using namespace motif;
    using namespace ilu117_parts;
    Figure f = page.figure(Arrangement::TextTop, 12.4, 3.9);
    // The text's margins in figure units: the disc's frame starts at the left one, the wall ends at the right one.
    const double perUnit = f.at(1, 0).x() - f.at(0, 0).x();
    const double left = (kLeft - f.at(0, 0).x()) / perUnit, right = (kRight - f.at(0, 0).x()) / perUnit;
    Schema s{left + kDiscFrameWidth + 1.0, 0, right - 0.09};
    s.hand = s.pupil + (s.wall - s.pupil) * kHandShare;
    const QPointF pupil(s.pupil, 0), eye(s.pupil - 0.2, 0);
    const QColor sight(0x90, 0x90, 0x90), afterimage(0x30, 0xB0, 0xB0);
    // The disc to stare at, with its fixation dot and its label, framed apart from the diagram.
    page.strokeOnly(QColor(0xB0, 0xB0, 0xB0), 0);
    // The disc is 2.3 units across.
    const QPointF disc(left + kDiscFrameWidth / 2, -0.25);
    f.rect(QRectF(left, -1.6, kDiscFrameWidth, 3.2));
    page.fillOnly(QColor(0xE0, 0x20, 0x20));
    f.circle(disc, 1.15);
    page.fillOnly(kInk);
    f.circle(disc, 0.07);
    page.textCentred(f.at(disc.x(), 1.33), QStringLiteral("mírelo 30 s"), style::caption);
    // The eye, looking right.
    page.fillOnly(Qt::white);
    page.pen(kInk, 0);
    f.ellipse(eye, 0.45, 0.28);
    page.fillOnly(kInk);
    f.circle(pupil, 0.12);
    // Lines of sight through the edges of the afterimage: solid from the eye to the hand, which stops
    // them, and dashed beyond it, out to the wall that the eye sees once the hand is gone.
    const double handFace = s.hand - 0.07, handBack = s.hand + 0.07, wallFace = s.wall - 0.09;
    for (const double side : {-1.0, 1.0}) {
        f.bar(pupil, QPointF(handFace, side * s.coneAt(handFace)), 0.03, sight);
        dashed(f, QPointF(handBack + 0.05, side * s.coneAt(handBack + 0.05)), QPointF(wallFace, side * s.coneAt(wallFace)),
               0.03, 0.12, sight);
    }
    f.bar(QPointF(s.hand, -0.81), QPointF(s.hand, 0.81), 0.14, QColor(0xC0, 0x9A, 0x70));
    f.bar(QPointF(s.wall, -1.57), QPointF(s.wall, 1.57), 0.18, QColor(0x8A, 0x7A, 0x66));
    // The afterimage on the near face of each, as tall as the cone where it lies.
    page.fillOnly(afterimage);
    f.ellipse(QPointF(handFace - 0.06, 0), 0.06, s.coneAt(handFace - 0.06));
    f.ellipse(QPointF(wallFace - 0.13, 0), 0.13, s.coneAt(wallFace - 0.13));
    page.textCentred(f.at(s.hand, 1.1), QStringLiteral("mano"), style::caption);
    // "pared" over the wall, ending with it at the right margin.
    page.textRight(f.at(s.wall + 0.09, -1.74), QStringLiteral("pared"), style::caption);
    page.textCentred(f.at(eye.x(), 0.62), QStringLiteral("ojo"), style::caption);
}

}  // namespace assets
