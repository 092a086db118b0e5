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
    const WrappedText exerciseText =
        page.body(page.paragraph(1), QRectF(left, std::max(top.bottom + 160, exercise.top()), kRight - left, 0));
    // Where to look: the square shows for a moment only, in the blank field above the scroll bar.
    page.body(QStringLiteral("Mire el espacio en blanco sobre el cursor: allí aparecerán el cuadro y el marco."),
              QRectF(left, exerciseText.bottom + 120, kRight - left, 0), style::hint);
}

}  // namespace assets
