// Page 57: the "Anillo de Benusi". The four ring pictures, the pencil and its scroll bar are live
// controls over the upper row and the lower left; the text takes the lower right.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu057(Page& page)
{
    page.heading();
    page.continua();
    const double left = fromPictureTwips(QPointF(3000, 0)).x() + 120;
    const QRectF column(left, 2250, kRight - left, 0);
    const WrappedText first = page.body(page.paragraph(0), column);
    page.body(page.paragraph(1), column.translated(0, first.bottom + 140 - column.top()));
}

}  // namespace assets
