// Page 114: the positive afterimage: a bright lamp seen for an instant.

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu114(Page& page)
{
    // The night fills the whole space beside the text, from under the title to the right margin and
    // down to just above "continúa" (some 13 pixels at the reader's size above its letters, whose
    // tops stand about 5 pixels below the content's bottom), so that the bulb is the only bright
    // thing there: the page's white stays a long way from it.
    QRectF area = page.standard(Arrangement::TextLeft, 2600);
    area.setRight(kRight);
    area.setBottom(kContentBottom - 10 * kReaderPixel);
    constexpr double kWide = 6;
    const double tall = kWide * area.height() / area.width();
    Figure f = Figure::fitted(page, area, kWide, tall);
    // A lamp hanging at night: the bulb and its glow fading smoothly into the dark, as a picture of
    // 80 pixels a unit.
    QImage img(480, int(std::lround(80 * tall)), QImage::Format_RGB32);
    img.fill(QColor(0x12, 0x14, 0x22));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A large bulb of pure white, the brightest the screen can show, in a warm glow that fades
        // into the night well before the field's edges.
        const QPointF bulb(240, img.height() / 2.0 + 36);  // hanging from the ceiling by its cord
        const double radius = 60, halo = 200;
        QRadialGradient glow(bulb, halo);
        glow.setColorAt(0.0, QColor(0xFF, 0xF4, 0xC0));
        glow.setColorAt(radius / halo, QColor(0xE8, 0xC8, 0x60));
        glow.setColorAt(0.5, QColor(0x8A, 0x70, 0x3C));
        glow.setColorAt(0.75, QColor(0x40, 0x36, 0x2C));
        glow.setColorAt(1.0, QColor(0x12, 0x14, 0x22));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(bulb, halo, halo);
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.drawEllipse(bulb, radius, radius);
        p.setBrush(QColor(0x50, 0x50, 0x58));
        // The socket above the bulb, the cord up to the top edge.
        const double socketTop = bulb.y() - radius - 44;
        p.drawRect(QRectF(bulb.x() - 6, 0, 12, socketTop));
        p.drawRect(QRectF(bulb.x() - 34, socketTop, 68, 56));
    }
    f.image(QRectF(-kWide / 2, -tall / 2, kWide, tall), img);
}

}  // namespace assets
