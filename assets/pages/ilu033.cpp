// Page 33: the café wall exercise. The wall and its two scroll bars are live; the drawing carries
// the explanation above them.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu033(Page& page)
{
    // The title and the text where every page has them; the café wall and its scroll bars are live
    // controls below the text.
    page.heading();
    const double below = page.title() + 120;
    page.continua();
    page.body(QRectF(kLeft, below, kRight - kLeft, 0));
}

}  // namespace assets
