// Page 110: the motion aftereffect: after long watching a movement, still things seem to move back.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu110(Page& page)
{
    using namespace motif;
    // Two panels of the same stripes, each with the red square of page 109. The left one stands for
    // what the reader watched there: stripes moving down. The right one is the test field: still
    // stripes, which after that movement seem to rise. Each panel's arrow lies under it, as a caption,
    // so that nothing but stripes and the square is in the field.
    // Both panels are page 109's stripe field in small: its proportions (4320 x 3000 twips), eleven
    // equal bands, black at the top and at the bottom, and the red square (372 twips) where it stands
    // there, 1920 twips from the field's left and 1800 from its top: over the foot of the fourth black
    // band and the white band under it.
    Figure f = page.figure(Arrangement::TextTop, 12, 4.8);
    constexpr double kWidth = 5, kTop = -2.0, kHeight = kWidth * 3000 / 4320;
    constexpr int kBands = 11;
    constexpr double kBand = kHeight / kBands;
    constexpr double kSquare = kWidth * 372 / 4320, kSquareLeft = kWidth * 1920 / 4320, kSquareTop = kHeight * 1800 / 3000;
    // Each panel is framed as page 109's field is, by a thin grey line just outside it, so that its
    // white bands do not run into the white page.
    const double frame = 12 / f.unit();  // about 1.2 pixels at the reader's size
    const QColor frameGrey(0x80, 0x80, 0x80);
    for (int panel = 0; panel < 2; ++panel) {
        const double x0 = panel == 0 ? -6 : 1;
        page.fillOnly(Qt::white);
        f.rect(QRectF(x0, kTop, kWidth, kHeight));
        const QRectF around = QRectF(x0, kTop, kWidth, kHeight).adjusted(-frame / 2, -frame / 2, frame / 2, frame / 2);
        f.outline(QPolygonF({around.topLeft(), around.topRight(), around.bottomRight(), around.bottomLeft()}), frame,
                  frameGrey);
        for (int i = 0; i < kBands; i += 2) {
            page.fillOnly(Qt::black);
            f.rect(QRectF(x0, kTop + i * kBand, kWidth, kBand));
        }
        page.textCentred(f.at(x0 + kWidth / 2, kTop - 0.18), panel == 0 ? QStringLiteral("en la página anterior")
                                                                 : QStringLiteral("en esta página, quietas"),
                         style::caption);
        page.fillOnly(Qt::red);
        f.rect(QRectF(x0 + kSquareLeft, kTop + kSquareTop, kSquare, kSquare));
        // Under the panel: an arrow up or down and what it means.
        const bool down = panel == 0;
        const double top = kTop + kHeight + 0.2, bottom = kTop + kHeight + 0.72, ax = x0 + 1.5;
        const double tip = down ? bottom : top, tail = down ? top : bottom, head = down ? 0.26 : -0.26;
        f.bar(QPointF(ax, tail), QPointF(ax, tip - head), 0.08, kBlue);
        page.fillOnly(kBlue);
        f.polygon(QPolygonF({QPointF(ax, tip), QPointF(ax - 0.16, tip - head), QPointF(ax + 0.16, tip - head)}));
        page.text(f.at(ax + 0.35, kTop + kHeight + 0.62),
                  down ? QStringLiteral("las rayas bajan") : QStringLiteral("parecen subir"), style::caption);
    }
    f.bar(QPointF(-0.8, kTop + kHeight / 2), QPointF(0.6, kTop + kHeight / 2), 0.08, kInk);
    page.fillOnly(kInk);
    f.polygon(QPolygonF({QPointF(0.9, kTop + kHeight / 2), QPointF(0.55, kTop + kHeight / 2 - 0.22),
                         QPointF(0.55, kTop + kHeight / 2 + 0.22)}));
}

}  // namespace assets
