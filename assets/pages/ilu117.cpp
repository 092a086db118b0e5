// Page 117: Emmert's law: the same afterimage looks small on a near hand and large on a far wall.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu117(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 3.6);
    // The eye on the left; lines of sight spread to a near card and a far wall.
    page.fillOnly(Qt::white);
    page.pen(kInk, 0);
    f.ellipse(QPointF(-5.4, 0), 0.45, 0.28);
    page.fillOnly(kInk);
    f.circle(QPointF(-5.2, 0), 0.12);
    const QColor sight(0x90, 0x90, 0x90);
    f.bar(QPointF(-5.0, 0), QPointF(5.0, -1.5), 0.03, sight);
    f.bar(QPointF(-5.0, 0), QPointF(5.0, 1.5), 0.03, sight);
    // Near card and far wall, each with the afterimage at the size it seems to have there.
    f.bar(QPointF(-2.2, -0.9), QPointF(-2.2, 0.9), 0.12, QColor(0xC0, 0x9A, 0x70));
    f.bar(QPointF(5.1, -1.8), QPointF(5.1, 1.8), 0.16, QColor(0x8A, 0x7A, 0x66));
    page.fillOnly(QColor(0x30, 0xB0, 0xB0));
    f.ellipse(QPointF(-2.1, 0), 0.08, 0.42);
    f.ellipse(QPointF(4.95, 0), 0.16, 1.5);
}

}  // namespace assets
