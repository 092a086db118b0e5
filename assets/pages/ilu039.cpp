// Page 39: bars with wedges. The page drawing carries heading, title, text and "continúa"; the two
// pictures shown in turn by the live page are separate drawings.

#include "layout.h"
#include "motifs.h"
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
    c.fillOnly(Qt::white);
    c.rect(QRectF(kPictureBox));
    motif::wedgeBars(c, QRectF(kPictureBox).adjusted(120, 120, -120, -120), second);
    return c.finish();
}

}  // namespace assets
