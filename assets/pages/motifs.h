#pragma once
// Figures that more than one page draws: the page that presents an illusion and the pages that
// come back to it (introductions, variants, summaries).

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "figure.h"
#include "layout.h"

namespace assets::motif {

inline const QColor kInk(0x1A, 0x1A, 0x1A);
inline const QColor kRed(0xC6, 0x28, 0x28);
// The thickness of the red lines laid over the rays of the Hering and Wundt figures: about 1.5
// pixels at the reader's size, thin enough for their bend to show.
inline constexpr double kRedLine = 0.058;
inline const QColor kBlue(0x23, 0x55, 0xA8);
inline const QColor kGold(0xE8, 0xA8, 0x17);

// A Müller-Lyer shaft from `left` to `left + (length, 0)` with fins at both ends. `outward` fins open
// away from the shaft (>-<, the shaft looks longer); otherwise they form arrowheads (<->). Either way
// the figure's ends on its axis (an arrowhead's point, the notch between open fins) are the shaft's.
void mullerLyer(Figure& f, QPointF left, double length, double fin, double angleDegrees, bool outward,
                double thickness, const QColor& colour = kInk);

// Ebbinghaus: a central disc surrounded by `count` discs of `ring` radius at `distance`.
void ebbinghaus(Figure& f, QPointF centre, double centreRadius, int count, double ring, double distance,
                const QColor& middle, const QColor& around);

// A wall of `rows` courses of black and white tiles with mortar lines of `mortar` thickness in
// `mortarColour`; every other course is shifted by `shift` tiles. A `framed` wall has a mortar line
// all round it as well, outside the tiles, so that its white tiles do not run into the page.
void cafeWall(Figure& f, const QRectF& units, int rows, int tilesPerRow, double mortar, const QColor& mortarColour,
              double shift, bool framed = false);

// The standard page with the framed board of Münsterberg's figure and the café wall under its text:
// six courses of twelve tiles. Both pages draw it at the same place, size and mortar width, so that
// they differ only in `mortarColour`.
void munsterbergBoard(Page& page, const QColor& mortarColour);

// A wire cube with all twelve edges, `thickness` units wide, drawn as one shape so that the corners
// are mitred and clean where three edges meet: the square `front` and its copy moved by `depth`.
void neckerCube(Figure& f, const QRectF& front, QPointF depth, double thickness);

// Rubin's vase: a white goblet between two black faces in profile, in a black field of 5.4 x 6
// units times `scale` centred on `centre`. The outline is one smooth curve, the same on both sides:
// the foreheads make the rim, noses and lips the bowl, the chins the stem, necks and chests the foot.
void rubinVase(Figure& f, QPointF centre, double scale);

// A disc of the rotating snakes: rings of segments shaded black, blue, white and yellow around a
// plain centre, every ring in the same order (`reverse`: the other way round, so the disc seems to
// turn the other way).
void snakeDisc(Figure& f, QPointF centre, double radius, bool reverse);

// A piece of a ring between radii r0 and r1 and angles a0 and a1 (radians, growing clockwise on
// the page), filled with `colour`; the arcs are smooth at any size.
void sector(Figure& f, QPointF centre, double r0, double r1, double a0, double a1, const QColor& colour);

// Rays from `centre` out to the rectangle `bounds`, `count` of them. With `inner` > 0 they start
// that many units out from the centre, leaving a clear disc where they would otherwise merge.
void rays(Figure& f, QPointF centre, const QRectF& bounds, int count, double thickness, const QColor& colour,
          double inner = 0);

// Two equal fields side by side in a figure of 11 x 4.4 units, black on the left and white (with a
// grey edge) on the right, `gap` units apart, for the pages that set one patch on each.
void blackAndWhiteFields(Page& page, Figure& f, double gap = 0.2);

// A dashed line from `a` to `b`, `thickness` units wide, its dashes and the gaps between them about
// `dash` units long (a half gap at either end).
void dashed(Figure& f, QPointF a, QPointF b, double thickness, double dash, const QColor& color);

// A line of `thickness` units along `path` as one filled shape, so that no seams or notches show
// where its pieces would meet. A closed path (first point not repeated) makes a band with a hole.
// The path should be smooth: the sides are offset along the normals at each point.
void stroke(Figure& f, const QPolygonF& path, double thickness, const QColor& colour, bool closed);

// The thin grey frame that keeps a black-and-white pattern from running ragged into the white
// page: its colour, and its width in logical units (about 5 pixels at the reader's size).
inline const QColor kFrameGrey(0x9A, 0x9A, 0x9A);
inline constexpr double kFrameWidth = 48;

// Ouchi's figure in a grey frame whose outer edge is `outer`: a field chequered in black and white
// bricks `length` x `width` units lying across, cut to whole bricks, and a disc of `radius` about
// `centre` chequered in the same bricks standing upright, its edge a true circle.
void ouchi(Figure& f, const QRectF& outer, QPointF centre, double radius, double length, double width);

// The arrow of the afterimage pages, in the gap between the figure to stare at (its frame from -6
// to -1 units) and the white frame to look at next (from 1 to 6): from the one to the other.
void afterimageArrow(Figure& f);

}  // namespace assets::motif
