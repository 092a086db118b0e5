// Page 71: Adelson's chequer-shadow: squares A and B of the same grey, B in the shadow of a cylinder.

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu071(Page& page)
{
    Figure f = page.figure(Arrangement::TextLeft, 6, 5, 2500);
    // Drawn as one picture: the board in perspective, the cylinder and its soft shadow.
    QImage img(480, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF o(240, 390);  // front corner of the board
        const QPointF u(40, -22), v(-40, -22);  // one square along each side of the board
        auto cell = [&](int i, int j) { return QPolygonF({o + u * i + v * j, o + u * (i + 1) + v * j, o + u * (i + 1) + v * (j + 1), o + u * i + v * (j + 1)}); };
        const QPointF shadowCentre = o + u * 3.2 + v * 5.4;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                const bool dark = (i + j) % 2 == 0;
                const QPointF c = o + u * (i + 0.5) + v * (j + 0.5);
                const double d = QLineF(c, shadowCentre).length();
                const double light = d < 60 ? 0.62 : d < 110 ? 0.62 + 0.38 * (d - 60) / 50 : 1.0;
                const int base = dark ? 120 : 200;
                const int g = int(base * light);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(g, g, g));
                p.drawPolygon(cell(i, j));
            }
        // Cylinder standing on the board.
        const QPointF foot = o + u * 4.2 + v * 4.2;
        QLinearGradient body(foot.x() - 38, 0, foot.x() + 38, 0);
        body.setColorAt(0, QColor(70, 150, 70));
        body.setColorAt(0.4, QColor(140, 220, 140));
        body.setColorAt(1, QColor(40, 100, 40));
        p.setBrush(body);
        p.drawRect(QRectF(foot.x() - 38, foot.y() - 150, 76, 150));
        p.drawEllipse(QRectF(foot.x() - 38, foot.y() - 12, 76, 24));
        p.setBrush(QColor(160, 230, 160));
        p.drawEllipse(QRectF(foot.x() - 38, foot.y() - 162, 76, 24));
        // The two marked squares: A lit and dark, B light and in shadow; same grey in the picture.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(22);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        const QPointF a = o + u * 1.5 + v * 3.5, b = o + u * 3.5 + v * 2.5;
        p.drawText(QRectF(a.x() - 20, a.y() - 14, 40, 28), Qt::AlignCenter, QStringLiteral("A"));
        p.setPen(Qt::black);
        p.drawText(QRectF(b.x() - 20, b.y() - 14, 40, 28), Qt::AlignCenter, QStringLiteral("B"));
    }
    f.image(QRectF(-3, -2.5, 6, 5), img);
}

}  // namespace assets
