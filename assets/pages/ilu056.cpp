// Page 56: colours and greys. The tray of squares, the colour buttons and the grey scroll bar are
// live; the drawing carries the title and the explanation above them.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu056(Page& page)
{
    page.heading();
    // The text begins a little higher than on other pages, so that its last line keeps clear of the
    // tray `bandeja`, which stands 2040 twips down the picture: the text keeps to the lines above it,
    // set a little smaller where the page's size would need one line more.
    const double top = page.title() + 120 - 8 * kReaderPixel;
    page.continua();
    const double trayTop = fromPictureTwips(QPointF(0, 2040)).y();
    const QRectF column(kLeft, top, kRight - kLeft, 0);
    TextStyle s = style::body;
    while (s.height > style::body.height * 0.85 && wrapText(page.paragraph(0), s, column.topLeft(), column.width()).bottom > trayTop - 20)
        --s.height;
    page.body(page.paragraph(0), column, s);
}

}  // namespace assets
