// Page 66: the separating cross. The four arms and the scroll bar are live; the instruction stands
// in the column left of the cross. Each arm is a drawing of its own.

#include "layout.h"
#include "live_pictures.h"
#include "pages.h"

namespace assets {

void ilu066(Page& page)
{
    page.heading();
    const double top = page.title() + 120;  // where every page's text begins
    page.continua();
    // The column reaches as close to the live cross (its box starts 2760 twips into the picture and
    // hides what lies under it) as the text's margin allows.
    const double right = fromPictureTwips(QPointF(2760, 0)).x() - 50;
    const WrappedText text = page.body(QRectF(kLeft, top, right - kLeft, 0));
    // What to look for, under the instruction.
    page.body(QStringLiteral("Fíjese en el centro de la cruz: parece más luminoso que el blanco de la pantalla."),
              QRectF(kLeft, text.bottom + 120, right - kLeft, 0), style::hint);
}

// An arm of the cross: eleven bands 48 units long, from almost white at the end facing the centre
// to dark grey, and 8 white units at the outer end. Upright arms are 248 x 536 units in a box of
// 620 x 1340, lying ones the other way round.
QByteArray ilu066Arm(ArmSide side)
{
    static constexpr int kGreys[] = {0xF8, 0xEA, 0xDD, 0xC0, 0xB2, 0x96, 0x80, 0x5F, 0x4D, 0x33, 0x29};
    constexpr int kBand = 48, kLength = 536, kWidth = 248;
    const bool upright = side == ArmSide::North || side == ArmSide::South;
    const QRect box = upright ? QRect(0, 0, 620, 1340) : QRect(0, 0, 1340, 620);
    const QRect window = upright ? QRect(0, 0, kWidth, kLength) : QRect(0, 0, kLength, kWidth);
    // The stretch of the arm from `from` to `to` units off its inner end, as a rectangle.
    const auto stretch = [&](int from, int to) {
        switch (side) {
        case ArmSide::North: return QRectF(0, kLength - to, kWidth, to - from);
        case ArmSide::South: return QRectF(0, from, kWidth, to - from);
        case ArmSide::West: return QRectF(kLength - to, 0, to - from, kWidth);
        case ArmSide::East: return QRectF(from, 0, to - from, kWidth);
        }
        return QRectF();
    };
    Canvas c(box, window);
    c.fillOnly(Qt::white);
    c.rect(QRectF(window));
    // From the outside in, each band reaching to the inner end and covered there by the next, so
    // that no seam shows between two bands.
    for (int i = 10; i >= 0; --i) {
        c.fillOnly(QColor(kGreys[i], kGreys[i], kGreys[i]));
        c.rect(stretch(0, (i + 1) * kBand));
    }
    return c.finish();
}

}  // namespace assets
