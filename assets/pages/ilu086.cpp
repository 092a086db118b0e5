// Page 86: masking: a figure shown briefly, then another that takes its place.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu086(Page& page)
{
    using namespace motif;
    Figure f = page.figure(Arrangement::TextTop, 12, 3.6);
    page.pen(QColor(0x90, 0x90, 0x90), 0);
    page.brush(Qt::white);
    f.rect(QRectF(-6, -1.5, 3.4, 3));
    f.rect(QRectF(1.6, -1.5, 3.4, 3));
    page.fillOnly(kInk);
    const QPointF letter[] = {{-4.7, 0.8}, {-4.3, -0.8}, {-3.9, 0.8}};
    for (int i = 0; i < 2; ++i)
        f.bar(letter[i], letter[i + 1], 0.16, kInk);
    f.bar(QPointF(-4.5, 0.2), QPointF(-4.1, 0.2), 0.14, kInk);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 7; ++j)
            if ((i * 7 + j * 3) % 4 != 0)
                f.rect(QRectF(1.8 + i * 0.34, -1.3 + j * 0.37, 0.3, 0.1 + ((i + j) % 3) * 0.08));
    f.bar(QPointF(-2.1, 0), QPointF(0.9, 0), 0.1, kBlue);
    f.polygon(QPolygonF({QPointF(1.1, 0), QPointF(0.7, -0.25), QPointF(0.7, 0.25)}));
    page.textCentred(f.at(-4.3, 1.85), QStringLiteral("primero, un instante"), style::caption);
    page.textCentred(f.at(3.3, 1.85), QStringLiteral("después"), style::caption);
}

}  // namespace assets
