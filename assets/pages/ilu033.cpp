// Page 33: the café wall exercise. The wall and its two scroll bars are live; the drawing carries
// the explanation above them.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu033(Page& page)
{
    page.heading();
    page.title(820);
    page.continua();
    page.body(QRectF(kLeft, 930, kRight - kLeft, 0));
}

}  // namespace assets
