// Page 83: Zavagno's glare effect: a white square framed by grey ramps that brighten towards it
// glows like a lamp; beside it the same square in the same ramps turned inside out, which does not.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

namespace glare {

// Each figure is a square of kSide units; the white square in its middle is a third of that, and
// the frame around it, as wide as the white square, is four trapezoids of linear grey ramps that
// meet on the diagonals.
constexpr double kSide = 3.3;
constexpr double kCentre = kSide / 3;
constexpr double kApart = kSide + 1.1;  // between the centres of the two figures
constexpr int kSteps = 256;             // one step of the frame for each grey of the screen

// The frame as squares laid one on another from the outer edge in, each one grey further along
// the ramp, and the white square on top. `inward` ramps from black outside to white at the centre;
// otherwise from white outside to black at the centre.
void frame(Page& page, Figure& f, double x, bool inward)
{
    for (int i = 0; i < kSteps; ++i) {
        const double s = kSide - (kSide - kCentre) * i / kSteps;
        const int v = inward ? i : 255 - i;
        page.fillOnly(QColor(v, v, v));
        f.rect(QRectF(x - s / 2, -s / 2, s, s));
    }
    page.fillOnly(Qt::white);
    f.rect(QRectF(x - kCentre / 2, -kCentre / 2, kCentre, kCentre));
}

}  // namespace glare

void ilu083(Page& page)
{
    using namespace glare;
    // Its bottom kept clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -60), kApart + kSide, kSide);
    frame(page, f, -kApart / 2, true);
    frame(page, f, kApart / 2, false);
}

}  // namespace assets
