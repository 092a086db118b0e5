// Page 83: the glare illusion: gradients around a centre make it glow.

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu083(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2600);
    QImage img(300, 250, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(150, 125);
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 2;
            const QPointF dir(std::cos(a), std::sin(a));
            const QPointF n(-dir.y(), dir.x());
            const QPointF inner = c + dir * 26, outer = c + dir * 118;
            QLinearGradient g(inner, outer);
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, QColor(20, 20, 40));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPolygon(QPolygonF({inner + n * 26, outer + n * 26, outer - n * 26, inner - n * 26}));
        }
    }
    f.image(QRectF(-3, -2.5, 6, 5), img);
}

}  // namespace assets
