// Page 55: simultaneous colour contrast: the same grey on red and on green.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu055(Page& page)
{
    // Its bottom kept clear of "continúa", with air between it and the text above.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 60, 0, -70), 13.6, 4.4 * 1.05);
    // The induced colour is strongest when the grey differs from its ground in hue alone: the red
    // (224, 64, 64), the green (44, 140, 60) and the grey (124) share a relative luminance of 0.20.
    // The patches are small against their saturated grounds, a sixth of a field's width, and their
    // edges are soft, as tissue paper laid over the figure blurs them: five steps, 0.02 units each,
    // lead from the grey to the field's colour across the square's edge. The steps are mixed in
    // linear light, so each has the same luminance as the grey and the field.
    const QColor red(224, 64, 64), green(44, 140, 60), grey(124, 124, 124);
    constexpr double kWidth = 6.6, kHeight = 4.4, kGap = 0.4, kStep = 0.02;
    constexpr int kSteps = 5;
    const double side = kWidth / 6;
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const auto srgb = [](double c) { return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055; };
    const auto mix = [&](const QColor& a, const QColor& b, double t) {
        const auto channel = [&](double x, double y) { return srgb(linear(x) + t * (linear(y) - linear(x))); };
        return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()), channel(a.blueF(), b.blueF()));
    };
    const auto field = [&](double left, const QColor& colour) {
        page.fillOnly(colour);
        f.rect(QRectF(left, -kHeight / 2, kWidth, kHeight));
        // The steps straddle the square's edge, from the one nearest the field's colour inwards.
        const QRectF square(left + kWidth / 2 - side / 2, -side / 2, side, side);
        const double reach = kSteps * kStep / 2;
        for (int k = 0; k <= kSteps; ++k) {
            const double inset = k * kStep - reach;
            page.fillOnly(k == kSteps ? grey : mix(colour, grey, double(k + 1) / (kSteps + 1)));
            f.rect(square.adjusted(inset, inset, -inset, -inset));
        }
    };
    field(-kWidth - kGap / 2, red);
    field(kGap / 2, green);
}

}  // namespace assets
