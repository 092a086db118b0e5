// Page 93: optical mixing: red and yellow dots that blend into orange from afar.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu093(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11, 3.6);
    for (int i = 0; i < 44; ++i)
        for (int j = 0; j < 14; ++j) {
            page.fillOnly((i + j) % 2 ? QColor(0xE8, 0x22, 0x1A) : QColor(0xFF, 0xD8, 0x1A));
            f.circle(QPointF(-5.4 + i * 0.25, -1.65 + j * 0.25), 0.12);
        }
}

}  // namespace assets
