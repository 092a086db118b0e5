// Page 39: bars with wedges. The page drawing carries heading, title, text and "continúa"; the two
// pictures shown in turn by the live page are separate drawings.

#include "layout.h"
#include "pages.h"

namespace assets {
namespace {

constexpr QRect kPictureBox{0, 0, 4480, 2940};

}  // namespace

void ilu039(Page& page)
{
    // The middle of the page belongs to the live pictures and their buttons; the text goes below them.
    page.heading();
    page.title();
    page.body(QRectF(kLeft, 3440, kRight - kLeft, 0));
    page.continua();
}

QByteArray ilu039Picture(bool second)
{
    Canvas c(kPictureBox, kPictureBox);
    constexpr double margin = 120, barHeight = 420, gap = 90, top = 255;
    const double left = margin, right = kPictureBox.width() - margin;
    c.fillOnly(Qt::white);
    c.rect(QRectF(0, 0, kPictureBox.width(), kPictureBox.height()));
    c.fillOnly(QColor(0x8E, 0x8E, 0x8E));
    for (int i = 0; i < 5; ++i)
        c.rect(QRectF(left, top + i * (barHeight + gap), right - left, barHeight));

    // Wedges in the four gaps: thin black triangles spanning the gap. In the first picture all
    // wedges of a gap lean the same way and the lean alternates from gap to gap, so the bars seem to
    // tilt; in the second picture the lean alternates along each gap and the tilts cancel.
    c.fillOnly(Qt::black);
    constexpr double pitch = 300, length = 210;
    for (int g = 0; g < 4; ++g) {
        const double y0 = top + g * (barHeight + gap) + barHeight;
        const double y1 = y0 + gap;
        int k = 0;
        for (double x = left + 40; x + length < right; x += pitch, ++k) {
            const bool leanRight = second ? (k % 2 == 0) : (g % 2 == 0);
            if (leanRight)
                c.polygon(QPolygonF({QPointF(x, y0), QPointF(x + length, y0), QPointF(x, y1)}));
            else
                c.polygon(QPolygonF({QPointF(x, y0), QPointF(x + length, y1), QPointF(x, y1)}));
        }
    }
    return c.finish();
}

}  // namespace assets
