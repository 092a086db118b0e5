// Page 81: filling in the blind spot: a broken line seen whole.

#include "blindspot.h"
#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu081(Page& page)
{
    using namespace blindspot;
    Figure f = figure(page);
    cross(f);
    // The line starts about 8 degrees out and ends about 22 degrees out, well past the blind spot's
    // far edge (about 18 degrees), so that both pieces show around the blind spot; the gap, 0.82
    // units wide, spans 15 to 17 degrees, inside it.
    const QColor blue(0x20, 0x50, 0xB0);
    f.bar(QPointF(-1.37, 0), QPointF(kTarget - 0.41, 0), 0.2, blue);
    f.bar(QPointF(kTarget + 0.41, 0), QPointF(5.5, 0), 0.2, blue);
}

}  // namespace assets
