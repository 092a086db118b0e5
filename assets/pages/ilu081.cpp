// Page 81: filling in the blind spot: a broken line seen whole.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu081(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 2.4);
    // The gap 8.8 units (11.4 cm on a 96 dpi screen) right of the cross: at 40 cm it lies 16 degrees
    // out, inside the blind spot, and the line runs on past the blind spot's far edge.
    f.bar(QPointF(-5.0, -0.5), QPointF(-5.0, 0.5), 0.14, Qt::black);
    f.bar(QPointF(-5.5, 0), QPointF(-4.5, 0), 0.14, Qt::black);
    f.bar(QPointF(0.5, 0), QPointF(3.4, 0), 0.2, QColor(0x20, 0x50, 0xB0));
    f.bar(QPointF(4.2, 0), QPointF(5.5, 0), 0.2, QColor(0x20, 0x50, 0xB0));
}

}  // namespace assets
