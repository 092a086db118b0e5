// Page 88: the masked black square. The explanation runs across the top; the exercise text stands
// to the right of the live square, its frame, scroll bar and button.

#include <algorithm>

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu088(Page& page)
{
    page.heading();
    const double textTop = page.title() + 120;  // where every page's text begins
    page.continua();
    const WrappedText top = page.body(page.paragraph(0), QRectF(kLeft, textTop, kRight - kLeft, 0));
    const QRectF exercise = fromPictureTwips(QRectF(1560, 2640, 1812, 2772));
    const double left = exercise.right() + 200;
    page.body(page.paragraph(1), QRectF(left, std::max(top.bottom + 160, exercise.top()), kRight - left, 0));
}

}  // namespace assets
