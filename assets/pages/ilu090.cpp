// Page 90: the Purkinje effect: red and blue flowers by day and as seen at dusk.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu090(Page& page)
{
    // The panels shrink about their centre to nine tenths of the space, clear of the text above and
    // well above "continúa", so that the word does not read as their caption.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 90, 0, -90), 11, 3.4);
    // The same flowers by day and, on the right, as the eye sees them at dusk: all darker and
    // greyer, the reds almost black while the blues still show; the yellow hearts, which the rods
    // also catch well, end up lighter than the blue petals.
    // Every flower stays at least 0.2 units inside its panel.
    const QPointF centres[] = {{-1.8, -0.9}, {0.1, -0.95}, {1.8, -0.5}, {-0.7, 0.65}, {1.0, 0.9}, {-1.85, 0.95}};
    struct Palette { QColor leaves, red, blue, heart; };
    const Palette day{QColor(0x2E, 0x6B, 0x2E), QColor(0xE0, 0x1E, 0x1E), QColor(0x2A, 0x44, 0xD8), QColor(0xF4, 0xD0, 0x30)};
    const Palette dusk{QColor(0x24, 0x34, 0x2C), QColor(0x24, 0x16, 0x18), QColor(0x3C, 0x4A, 0x7A), QColor(0x69, 0x69, 0x5A)};
    auto panel = [&](double x, const Palette& p) {
        page.fillOnly(p.leaves);
        f.rect(QRectF(x - 2.65, -1.7, 5.3, 3.4));
        for (int k = 0; k < 6; ++k) {
            const QPointF c = centres[k] + QPointF(x, 0);
            page.fillOnly(k % 2 ? p.blue : p.red);
            for (int i = 0; i < 5; ++i) {
                const double a = 2 * M_PI * i / 5;
                f.circle(c + QPointF(std::cos(a), std::sin(a)) * 0.3, 0.24);
            }
            page.fillOnly(p.heart);
            f.circle(c, 0.13);
        }
    };
    panel(-2.85, day);
    panel(2.85, dusk);
}

}  // namespace assets
