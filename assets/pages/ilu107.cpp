// Page 107: counter-rotating spirals. Both spirals and their buttons are live and fill the page
// under the title; the text, at the size of every page's text, runs across the page under the
// buttons, clear of "continúa".

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu107(Page& page)
{
    page.heading();
    page.title();
    page.continua();
    // The buttons end 5412 twips down the page picture.
    const double top = fromPictureTwips(QPointF(0, 5412)).y() + 70;
    page.body(QRectF(kLeft, top, kContinuaOrigin.x() - 80 - kLeft, 0));
}

}  // namespace assets
