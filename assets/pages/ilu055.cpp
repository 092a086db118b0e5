// Page 55: simultaneous colour contrast: the same grey on red and on green.

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu055(Page& page)
{
    // Its bottom kept clear of "continúa", with air between it and the text above.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 60, 0, -70), 11, 4.4 * 1.05);
    // The induced colour is strongest when the grey differs from its ground in hue alone, and
    // stronger still under a thin white veil, as under tissue paper. The whole figure is drawn as
    // seen through one: the red (224, 64, 64), the green (44, 140, 60) and the grey (124), which
    // share a relative luminance of 0.20, are each mixed 30 % with white, the green and the grey
    // then nudged by a step or two so that the three again share one luminance, now about 0.33.
    // The patches are small against their grounds, a sixth of a field's width, with crisp edges;
    // the fields' own edges are softened in a few steps toward the white page, as tissue paper
    // blurs the contours it lies on, so that the eye takes each field as one wash of colour.
    const QColor red(0xE9, 0x79, 0x79), green(0x67, 0xAA, 0x73), grey(0x9B, 0x9B, 0x9B);
    constexpr double kWidth = 5.2, kHeight = 4.4, kStep = 0.05;
    constexpr int kSteps = 4;
    const auto field = [&](double left, const QColor& colour) {
        for (int k = 0; k < kSteps; ++k) {
            // From the palest at the field's edge to the full colour inside it.
            const double paper = double(kSteps - k) / (kSteps + 1), inset = k * kStep;
            page.fillOnly(QColor::fromRgbF(colour.redF() + (1 - colour.redF()) * paper,
                                           colour.greenF() + (1 - colour.greenF()) * paper,
                                           colour.blueF() + (1 - colour.blueF()) * paper));
            f.rect(QRectF(left, -kHeight / 2, kWidth, kHeight).adjusted(inset, inset, -inset, -inset));
        }
        page.fillOnly(colour);
        const double inset = kSteps * kStep;
        f.rect(QRectF(left, -kHeight / 2, kWidth, kHeight).adjusted(inset, inset, -inset, -inset));
    };
    field(-5.3, red);
    field(0.1, green);
    page.fillOnly(grey);
    const double side = kWidth / 6;
    f.rect(QRectF(-2.7 - side / 2, -side / 2, side, side));
    f.rect(QRectF(2.7 - side / 2, -side / 2, side, side));
}

}  // namespace assets
