// Page 107: counter-rotating spirals. Both spirals and their buttons are live and fill the page
// below the text.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu107(Page& page)
{
    page.heading();
    page.continua();
    const double spiralsTop = fromPictureTwips(QPointF(0, 1680)).y();
    const TextStyle s = style::body;
    const WrappedText t = wrapText(page.paragraph(0), s, QPointF(kLeft, 640), kRight - kLeft);
    // Three lines fit between the heading and the spirals; the text is set smaller if it needs more.
    const double room = spiralsTop - 60 - 640;
    TextStyle fitted = s;
    if (t.bottom - 640 > room)
        fitted.height = int(s.height * room / (t.bottom - 640));
    page.body(page.paragraph(0), QRectF(kLeft, 640, kRight - kLeft, 0), fitted);
}

}  // namespace assets
