// Page 73: light from above: the same shaded discs are bumps one way up and dents the other.

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu073(Page& page)
{
    // The panel ends well above "continúa", as the other pages' figures do.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 0, 0, -110), 11, 3.6);
    QImage img(440, 144, QImage::Format_RGB32);
    img.fill(QColor(128, 128, 128));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Two groups of three discs, 12 px apart within a group and 72 px between the groups.
        for (int k = 0; k < 6; ++k) {
            const bool bump = k < 3;
            const QRectF disc(16 + k * 60 + (bump ? 0 : 60), 38 + (k % 2) * 20, 48, 48);
            QLinearGradient g(disc.topLeft(), disc.bottomLeft());
            g.setColorAt(0, bump ? QColor(235, 235, 235) : QColor(25, 25, 25));
            g.setColorAt(1, bump ? QColor(25, 25, 25) : QColor(235, 235, 235));
            p.setBrush(g);
            p.drawEllipse(disc);
        }
    }
    f.image(QRectF(-5.5, -1.8, 11, 3.6), img);
}

}  // namespace assets
