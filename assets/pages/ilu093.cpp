// Page 93: optical mixing: red and yellow dots that blend into orange from afar.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu093(Page& page)
{
    // The figure ends well above "continúa", so that the word does not read as its caption.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -110), 11, 3.6);
    // Yellow dots in a chequer on red, with no white between them: coarse on the left; on the right
    // exactly 3 pixels apart on the reader's page of 632 x 453 pixels (a whole number of pixels, so
    // that the rows do not beat against the screen's), fine enough almost to blend.
    const QColor red(0xE8, 0x22, 0x1A), yellow(0xFF, 0xD8, 0x1A);
    auto panel = [&](double x0, double spacing) {
        const QRectF box(x0, -1.8, 5.3, 3.6);
        page.fillOnly(red);
        f.rect(box);
        page.fillOnly(yellow);
        // As many dots as fit whole inside the panel, the grid centred in it.
        const double radius = spacing * 0.6;
        const int columns = int((box.width() - 2 * radius) / spacing) + 1;
        const int rows = int((box.height() - 2 * radius) / spacing) + 1;
        const QPointF first = box.center() - QPointF(columns - 1, rows - 1) * spacing / 2;
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < rows; ++j)
                if ((i + j) % 2 == 0)
                    f.circle(first + QPointF(i, j) * spacing, radius);
    };
    panel(-5.5, 0.3);
    constexpr double readerPixel = double(kPageWindow.height()) / kReaderPage.height();  // logical units down per pixel
    panel(0.2, 3 * readerPixel / f.unit());
}

}  // namespace assets
