// Page 41: why Müller-Lyer deceives: the outside corner of a house and the inside corner of a room.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu041(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 5.4);
    // The light comes from the left on both figures. Outside corner: the edge comes towards us, the
    // roof and floor lines run back like arrowheads; the left wall faces the light and is the lighter.
    page.fillOnly(QColor(0xD9, 0xC6, 0xA5));
    f.polygon(QPolygonF({QPointF(-3, -1.8), QPointF(-5.2, -1.0), QPointF(-5.2, 1.0), QPointF(-3, 1.8)}));
    page.fillOnly(QColor(0xBE, 0xA6, 0x7F));
    f.polygon(QPolygonF({QPointF(-3, -1.8), QPointF(-0.8, -1.0), QPointF(-0.8, 1.0), QPointF(-3, 1.8)}));
    f.bar(QPointF(-3, -1.8), QPointF(-3, 1.8), 0.14, kRed);
    // Inside corner of a room: the walls recede from us, the lines open like fins; the left wall
    // turns its back to the light and is the darker.
    page.fillOnly(QColor(0xD2, 0xCA, 0xB8));
    f.polygon(QPolygonF({QPointF(3.3, -1.8), QPointF(1.0, -2.6), QPointF(1.0, 2.6), QPointF(3.3, 1.8)}));
    page.fillOnly(QColor(0xE8, 0xE2, 0xD4));
    f.polygon(QPolygonF({QPointF(3.3, -1.8), QPointF(5.6, -2.6), QPointF(5.6, 2.6), QPointF(3.3, 1.8)}));
    f.bar(QPointF(3.3, -1.8), QPointF(3.3, 1.8), 0.14, kRed);
}

}  // namespace assets
