// Page 56: colours and greys. The tray of squares, the colour buttons and the grey scroll bar are
// live; the drawing carries the explanation above them.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu056(Page& page)
{
    page.heading();
    page.title(820);
    page.continua();
    page.body(QRectF(kLeft, 930, kRight - kLeft, 0));
}

}  // namespace assets
