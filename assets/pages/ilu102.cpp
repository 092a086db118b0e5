// Page 102: the Ames room. On the right, the room as its peephole shows it: a rectangular-looking
// room with two identical people in the two back corners, one a dwarf and one a giant. At the lower
// left, the plan of the real room: its back wall slants away, so that the left corner is twice as far
// from the peephole as the right one (and twice as tall), on the same lines of sight as the corners
// of the room the eye believes in.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {
namespace {

// The room the eye believes in, in metres from the peephole (x across, up from eye height, z in
// depth): 4.8 m wide, 3 m high with the eye halfway up, the back wall 4 m away. The view shows
// what lies beyond 2.4 m; the floor is chequered in squares of 0.4 m.
constexpr double kHalfWidth = 2.4, kHalfHeight = 1.5, kBack = 4.0, kFront = 2.4, kTile = 0.4;
// The real room: the left back corner lies on its line of sight at twice the distance.
constexpr double kFarLeft = 2.0;
// A person is 0.9 of the height of the near (right) corner, and stands with the middle of the feet
// 0.32 of that height in from the corner, across the room.
constexpr double kPersonShare = 0.9, kFeetInset = 0.32;

const QColor kWall(0xEC, 0xE4, 0xD2), kSide(0xD8, 0xCC, 0xB2), kCeiling(0xF4, 0xF0, 0xE6), kEdge(0x5A, 0x48, 0x30);
const QColor kTileLight(0xD2, 0xB4, 0x86), kTileDark(0x6E, 0x52, 0x36), kWindow(0xBF, 0xD8, 0xEE);
const QColor kPerson(0x1F, 0x5E, 0x8C);  // both people: one shape, one colour

// The picture through the peephole of a point of the believed room (one unit: the distance from
// the eye to the picture plane; y grows downwards).
QPointF project(double x, double up, double z) { return QPointF(x / z, -up / z); }

// A standing person `h` units tall, feet centred on `feet`, as one silhouette.
void person(Figure& f, QPointF feet, double h)
{
    auto at = [&](double x, double y) { return feet + QPointF(x * h, y * h); };
    f.canvas().fillOnly(kPerson);
    f.circle(at(0, -0.89), h * 0.11);
    f.rect(QRectF(at(-0.04, -0.8), at(0.04, -0.74)));  // neck
    f.polygon(QPolygonF({at(-0.15, -0.76), at(0.15, -0.76), at(0.12, -0.36), at(-0.12, -0.36)}));
    f.bar(at(-0.13, -0.74), at(-0.22, -0.4), h * 0.06, kPerson);
    f.bar(at(0.13, -0.74), at(0.22, -0.4), h * 0.06, kPerson);
    f.canvas().fillOnly(kPerson);
    f.rect(QRectF(at(-0.11, -0.38), at(-0.015, 0)));
    f.rect(QRectF(at(0.015, -0.38), at(0.11, 0)));
}

void view(Figure& f)
{
    const double X = kHalfWidth, Y = kHalfHeight;
    const QPointF backTL = project(-X, Y, kBack), backBR = project(X, -Y, kBack);
    const QPointF openTL = project(-X, Y, kFront), openBR = project(X, -Y, kFront);
    const QPointF backTR(backBR.x(), backTL.y()), backBL(backTL.x(), backBR.y());
    const QPointF openTR(openBR.x(), openTL.y()), openBL(openTL.x(), openBR.y());

    f.canvas().pen(kEdge, 0);
    f.canvas().brush(kWall);
    f.rect(QRectF(backTL, backBR));
    f.canvas().brush(kCeiling);
    f.polygon(QPolygonF({openTL, openTR, backTR, backTL}));
    f.canvas().brush(kSide);
    f.polygon(QPolygonF({openTL, backTL, backBL, openBL}));
    f.polygon(QPolygonF({openTR, backTR, backBR, openBR}));

    // The floor: squares of the believed room, as the peephole sees them.
    f.canvas().noPen();
    const int columns = int(std::lround(2 * X / kTile)), rows = int(std::lround((kBack - kFront) / kTile));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const double x0 = -X + c * kTile, x1 = x0 + kTile;
            const double z0 = kBack - r * kTile, z1 = z0 - kTile;
            f.canvas().brush((r + c) % 2 ? kTileDark : kTileLight);
            f.polygon(QPolygonF({project(x0, -Y, z0), project(x1, -Y, z0), project(x1, -Y, z1), project(x0, -Y, z1)}));
        }
    f.canvas().strokeOnly(kEdge, 0);
    f.polygon(QPolygonF({openBL, backBL, backBR, openBR}));

    // Two equal windows on the back wall, 0.6 m wide and 0.8 m high, either side of its middle and
    // between the two people, so that neither hides them: they are what tells the eye that the wall
    // runs square across the room.
    f.canvas().pen(kEdge, 0);
    f.canvas().brush(kWindow);
    constexpr double kWindowWidth = 0.6, kWindowCentre = 0.55, kWindowTop = 0.9, kWindowBottom = 0.1;
    for (double centre : {-kWindowCentre, kWindowCentre}) {
        const double x = centre - kWindowWidth / 2;
        f.rect(QRectF(project(x, kWindowTop, kBack), project(x + kWindowWidth, kWindowBottom, kBack)));
        f.line(project(centre, kWindowTop, kBack), project(centre, kWindowBottom, kBack));
    }

    // The same person in both back corners, standing on the line where the back wall meets the
    // floor. The right corner is where the eye believes it is; the left one is twice as far, so its
    // person is half as tall in the picture, while the corner itself looks as tall as the other.
    const double wallHeight = backBR.y() - backTL.y();
    const double tall = kPersonShare * wallHeight;
    person(f, QPointF(backBR.x() - kFeetInset * tall, backBR.y()), tall);
    person(f, QPointF(backTL.x() + kFeetInset * tall / kFarLeft, backBR.y()), tall / kFarLeft);
}

// The plan, in metres with the peephole at the origin and depth upwards.
void plan(Figure& f)
{
    auto at = [](double x, double z) { return QPointF(x, -z); };
    const QColor wall(0x40, 0x34, 0x28), seen(0x5A, 0x4E, 0x40), sight(0xB0, 0x30, 0x30);
    const QPointF frontLeft = at(-kHalfWidth, 0), frontRight = at(kHalfWidth, 0);
    const QPointF nearCorner = at(kHalfWidth, kBack);
    const QPointF farCorner = at(-kHalfWidth * kFarLeft, kBack * kFarLeft);
    const QPointF eye = at(0, 0);

    f.canvas().fillOnly(QColor(0xF4, 0xEE, 0xE2));
    f.polygon(QPolygonF({frontLeft, frontRight, nearCorner, farCorner}));
    // The room the eye believes in, dashed; the lines of sight to the two back corners.
    motif::dashed(f, at(-kHalfWidth, kBack), nearCorner, 0.09, 0.25, seen);
    motif::dashed(f, frontLeft, at(-kHalfWidth, kBack), 0.09, 0.25, seen);
    f.bar(eye, farCorner, 0.07, sight);
    f.bar(eye, nearCorner, 0.07, sight);
    f.outline(QPolygonF({frontLeft, frontRight, nearCorner, farCorner}), 0.14, wall);
    // The two people, seen from above, as far in from their corners across the room as the view
    // shows them (in metres the same at both distances), each touching the back wall from inside.
    const double r = 0.3, wallHalf = 0.07;
    const double inset = kFeetInset * kPersonShare * 2 * kHalfHeight;
    const QLineF back(nearCorner, farCorner);
    const QPointF inward = QPointF(back.dy(), -back.dx()) / back.length();  // towards the peephole
    // The centre at x: out from the back wall by the wall's half thickness and the radius.
    const QPointF out = inward * (wallHalf + r);
    auto against = [&](double x) {
        const double share = (x - out.x() - nearCorner.x()) / (farCorner.x() - nearCorner.x());
        return nearCorner + share * (farCorner - nearCorner) + out;
    };
    f.canvas().fillOnly(kPerson);
    f.circle(against(nearCorner.x() - inset), r);
    f.circle(against(farCorner.x() + inset), r);
    // The peephole in the front wall.
    f.canvas().fillOnly(Qt::black);
    f.circle(eye, 0.2);
}

}  // namespace

void ilu102(Page& page)
{
    page.heading();
    const double below = page.title() + 120;
    page.continua();  // none on this page
    // The text across the page; under it, the plan on the left and the view on the right. The page
    // has no "continúa", yet its figures keep the bottom margin of the other pages.
    const WrappedText text = page.body(QRectF(kLeft, below, kRight - kLeft, 0));
    const double top = text.bottom + 110, bottom = 4050;
    TextStyle label = style::caption;
    label.height = 112;  // a little larger than other labels: the plan's are its only key

    // The plan: 7.2 x 8 metres, as tall as the space allows between a line of white under the text
    // and "mirilla", which names the peephole from beside it, under the front wall, and ends 27.5
    // pixels (at the reader's size) above the page's lower edge. "planta" stands beside the plan's
    // lower right corner, level with the foot of its front wall.
    const double planH = kBack * kFarLeft;
    const double planTop = text.bottom + 180;
    const double labelBaseline = kPageWindow.height() - 27.5 * kReaderPixel;
    const double labelTop = labelBaseline - 0.75 * label.height;  // "mirilla" has no descender
    // The front wall's outer edge (half of its 0.14 m) clears the label by 15 units.
    const double unit = (labelTop - 15 - planTop) / (planH + 0.07);
    const double eyeY = planTop + planH * unit;
    const QPointF eye(kLeft + 60 + kHalfWidth * kFarLeft * unit * kSquareX, eyeY);
    Figure p(page, eye, unit);
    plan(p);
    page.text(QPointF(p.at(0.35, 0).x(), labelBaseline), QStringLiteral("mirilla"), label);
    const double planRight = p.at(kHalfWidth, 0).x();
    page.text(p.at(kHalfWidth + 0.07, 0.07) + QPointF(60, 0), QStringLiteral("planta"), label);

    // The view, as large as it fits right of the plan and its label, under its caption.
    const double captionHeight = 170;
    const QPointF opening = project(kHalfWidth, -kHalfHeight, kFront);
    const double besidePlan = planRight + 60 + textWidth(label, QStringLiteral("planta")) + 150;
    const QRectF viewArea(QPointF(besidePlan, top + captionHeight), QPointF(kRight, bottom));
    Figure v = Figure::fitted(page, viewArea, 2 * opening.x(), 2 * opening.y());
    view(v);
    page.textCentred(v.at(0, -opening.y()) - QPointF(0, 60), QStringLiteral("vista por la mirilla"), style::caption);
}

}  // namespace assets
