// Page 81: filling in the blind spot: a broken line seen whole.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu081(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 2.4);
    f.bar(QPointF(-4.5, -0.5), QPointF(-4.5, 0.5), 0.14, Qt::black);
    f.bar(QPointF(-5, 0), QPointF(-4, 0), 0.14, Qt::black);
    f.bar(QPointF(0.5, 0), QPointF(3.3, 0), 0.2, QColor(0x20, 0x50, 0xB0));
    f.bar(QPointF(4.3, 0), QPointF(5.5, 0), 0.2, QColor(0x20, 0x50, 0xB0));
}

}  // namespace assets
