// Rendered checks of pages 88 to 117: the drawings are played as the program plays them, stretched
// over a picture of the reader's aspect, and what the illusion depends on is measured in pixels.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cmath>
#include <functional>

#include "assets/drawings.h"
#include "metafile/wmf.h"

namespace {

QString pageName(int n) { return QStringLiteral("ilu%1").arg(n, 3, 10, QLatin1Char('0')); }

// The page as the export shows it: 1920 x 1349, the picture box's proportions.
QImage rendered(int n, QSize size = QSize(1920, 1349))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const wmf::ReadResult read = wmf::read(assets::drawing(pageName(n)));
    if (!read.document) {
        ADD_FAILURE() << "page " << n << " unreadable";
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    wmf::render(*read.document, painter, QRectF(image.rect()));
    return image;
}

bool near(QRgb c, QColor want, int tolerance)
{
    return std::abs(qRed(c) - want.red()) <= tolerance && std::abs(qGreen(c) - want.green()) <= tolerance &&
           std::abs(qBlue(c) - want.blue()) <= tolerance;
}

// The bounding box of the pixels within `area` that `match` accepts.
QRect inkBox(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match)
{
    QRect box;
    const QRect a = area.intersected(image.rect());
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            if (match(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Page 115's drawing has a box and a window of its own, yet its heading, title and "continúa" land
// where page 114 has them: turning the page, nothing jumps.
TEST(LatePages, Page115LandsWherePage114Does)
{
    const QImage a = rendered(114), b = rendered(115);
    const QColor headingRed(0xA3, 0x12, 0x1E), titleBlue(0x1A, 0x3A, 0x78);
    const struct {
        const char* what;
        QRect area;  // where to look, in pixels of the 1920 x 1349 picture
        QColor color;
        bool sameText;  // the same words on both pages: the whole box must match, else its top-left corner
    } cases[] = {
        {"heading", {0, 0, 1920, 220}, headingRed, true},
        {"title", {0, 220, 1920, 100}, titleBlue, false},
        {"continúa", {1400, 1240, 520, 109}, headingRed, true},
    };
    for (const auto& c : cases) {
        const auto match = [&](QRgb p) { return near(p, c.color, 40); };
        const QRect inA = inkBox(a, c.area, match), inB = inkBox(b, c.area, match);
        ASSERT_FALSE(inA.isEmpty()) << c.what << " missing on page 114";
        ASSERT_FALSE(inB.isEmpty()) << c.what << " missing on page 115";
        EXPECT_LE(std::abs(inA.left() - inB.left()), 2) << c.what;
        EXPECT_LE(std::abs(inA.top() - inB.top()), 2) << c.what;
        if (c.sameText) {
            EXPECT_LE(std::abs(inA.right() - inB.right()), 2) << c.what;
            EXPECT_LE(std::abs(inA.bottom() - inB.bottom()), 2) << c.what;
        }
    }
}

}  // namespace
