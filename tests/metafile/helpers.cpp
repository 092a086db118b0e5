#include "helpers.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace wmftest {

wmf::Writer pictureWriter(int w, int h) {
    wmf::Writer writer(QRect(0, 0, w, h));
    writer.setWindowOrg({0, 0});
    writer.setWindowExt({w, h});
    return writer;
}

QImage draw(const wmf::Document& doc, QSize size, QImage::Format format) {
    QImage image(size, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    wmf::render(doc, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage draw(const QByteArray& bytes, QSize size) {
    const wmf::ReadResult r = wmf::read(bytes);
    EXPECT_TRUE(r.ok()) << (r.error ? r.error->message.toStdString() : std::string("no document"));
    if (!r.document) return {};
    return draw(*r.document, size);
}

bool near(QRgb actual, const QColor& expected, int tolerance) {
    return std::abs(qRed(actual) - expected.red()) <= tolerance && std::abs(qGreen(actual) - expected.green()) <= tolerance &&
           std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!near(image.pixel(x, y), Qt::white, 40)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int countNear(const QImage& image, const QColor& color, int tolerance) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += near(image.pixel(x, y), color, tolerance);
    return n;
}

}  // namespace wmftest
