// Page 6: the Sander parallelogram and the vertical-horizontal exercise. Both drawings are live
// picture boxes; the page drawing sets the explanation first and each instruction text near its box.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu006(Page& page)
{
    page.heading();
    page.title(860, false);
    page.continua();
    // The parallelogram box `d` covers the upper right, the exercise box `base1` the lower left.
    // The explanation comes first, under the title beside `d`; the two instructions follow in the
    // column right of `base1`: the parallelogram's just below `d`, the exercise's beside `base1`.
    const QRectF d = fromPictureTwips(QRectF(3840, 960, 4000, 2000));
    const QRectF base1 = fromPictureTwips(QRectF(1080, 2880, 3000, 3000));
    const double leftWidth = d.left() - 150 - kLeft;
    page.body(page.paragraph(0), QRectF(kLeft, 1060, leftWidth, 0));
    const double right = base1.right() + 180;
    const WrappedText parallelogram = page.body(page.paragraph(1), QRectF(right, d.bottom() + 120, kRight - right, 0),
                                                fitting(page.paragraph(1), style::body, kRight - right));
    page.body(page.paragraph(2), QRectF(right, parallelogram.bottom + 140, kRight - right, 0),
              fitting(page.paragraph(2), style::body, kRight - right));
}

}  // namespace assets
