// Page 38: grey bars with wedges: straight bars that the wedges seem to tilt.

#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu038(Page& page)
{
    using namespace motif;
    const QRectF area = page.standard(Arrangement::TextTop);
    const double w = std::min(area.width(), area.height() * 1.6 / kSquareX);
    wedgeBars(page, QRectF(area.center().x() - w / 2, area.top(), w, area.height()), false);
}

}  // namespace assets
