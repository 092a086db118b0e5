// Page 107: counter-rotating spirals. Both spirals and their buttons are live and fill the page
// under the title; the text, at the size of every page's text, takes the one line between the
// title and the spirals (its first paragraph) and the one line under the buttons, clear of
// "continúa" (its second).

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu107(Page& page)
{
    page.heading();
    const double belowTitle = page.title();
    page.continua();
    page.body(page.paragraph(0), QRectF(kLeft, belowTitle + 40, kRight - kLeft, 0));
    // The buttons end 5412 twips down the page picture.
    const double top = fromPictureTwips(QPointF(0, 5412)).y() + 40;
    page.body(page.paragraph(1), QRectF(kLeft, top, kContinuaOrigin.x() - 80 - kLeft, 0));
}

}  // namespace assets
