// Page 79: Troxler fading: a soft pink patch beside a fixation cross.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu079(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2600);
    QImage img(240, 200, QImage::Format_RGB32);
    // A soft pink blotch on grey (200), blended in linear light towards a pink (255, 180, 200) of
    // the grey's own luminance, so that only its hue sets it apart and it fades the sooner. Its
    // profile is a Gaussian of 0.7 units (40 pixels to the unit), centred 0.5 units right of the
    // field's middle: the tint has faded into the grey well before every edge, so the blotch is
    // round and soft all round.
    auto linear = [](double v) { v /= 255; return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    auto srgb = [](double c) { return int(std::lround(255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055))); };
    const double grey = linear(200), pink[3] = {linear(255), linear(180), linear(200)};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double d = std::hypot(x - 140.0, y - 100.0) / 28.0;
            const double w = std::exp(-d * d);
            img.setPixel(x, y, qRgb(srgb(grey + w * (pink[0] - grey)), srgb(grey + w * (pink[1] - grey)),
                                    srgb(grey + w * (pink[2] - grey))));
        }
    f.image(QRectF(-3, -2.5, 6, 5), img);
    // The cross to the left of the blotch, 2.9 units (48 % of the field's width) from its centre:
    // far enough for the blotch to lie well outside the centre of gaze, where it fades soonest,
    // near enough for it to stay in plain view.
    f.bar(QPointF(-2.6, 0), QPointF(-2.2, 0), 0.05, Qt::black);
    f.bar(QPointF(-2.4, -0.2), QPointF(-2.4, 0.2), 0.05, Qt::black);
}

}  // namespace assets
