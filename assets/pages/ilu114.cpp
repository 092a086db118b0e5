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
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2600);
    // A lamp hanging at night: the bulb and its glow fading smoothly into the dark, as a picture.
    QImage img(480, 400, QImage::Format_RGB32);
    img.fill(QColor(0x12, 0x14, 0x22));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF bulb(240, 232);  // hanging from the ceiling by its cord
        QRadialGradient glow(bulb, 190);
        glow.setColorAt(0.0, QColor(0xFF, 0xF8, 0xC8));
        glow.setColorAt(0.2, QColor(0xF4, 0xD8, 0x70));
        glow.setColorAt(0.45, QColor(0x8A, 0x72, 0x3A));
        glow.setColorAt(0.7, QColor(0x3A, 0x32, 0x2C));
        glow.setColorAt(1.0, QColor(0x12, 0x14, 0x22));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(bulb, 190, 190);
        p.setBrush(QColor(0xFF, 0xFC, 0xE8));
        p.drawEllipse(bulb, 30, 30);
        p.setBrush(QColor(0x50, 0x50, 0x58));
        // The socket above the bulb, the cord up to the top edge.
        p.drawRect(QRectF(bulb.x() - 5, 0, 10, bulb.y() - 76));
        p.drawRect(QRectF(bulb.x() - 28, bulb.y() - 76, 56, 48));
    }
    f.image(QRectF(-3, -2.5, 6, 5), img);
}

}  // namespace assets
