// Page 107: counter-rotating spirals. Both spirals and their buttons are live and fill the page
// below the title and the text.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu107(Page& page)
{
    page.heading();
    const double below = page.title() + 120;
    page.continua();
    // The spiral boxes start 1680 twips down the page picture: the text keeps to the room above them,
    // set a little smaller if it needs to.
    const double spiralsTop = fromPictureTwips(QPointF(0, 1680)).y() - 15;
    const QString text = page.paragraph(0);
    TextStyle fitted = style::body;
    while (fitted.height > 60 && wrapText(text, fitted, QPointF(kLeft, below), kRight - kLeft).bottom > spiralsTop)
        fitted.height -= 2;
    page.body(text, QRectF(kLeft, below, kRight - kLeft, 0), fitted);
}

}  // namespace assets
