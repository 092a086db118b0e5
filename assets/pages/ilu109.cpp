// Page 109: waterfall stripes. The stripe field, the red square and the buttons are live; the text
// runs across the page under the buttons, clear of "continúa".

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu109(Page& page)
{
    page.heading();
    page.title();
    page.continua();
    // The buttons end 5412 twips down the window (the page picture's top is the window's top).
    const double top = fromPictureTwips(QPointF(0, 5412)).y() + 70;
    page.body(QRectF(kLeft, top, kContinuaOrigin.x() - 80 - kLeft, 0));
}

}  // namespace assets
