#pragma once
// A page drawing rendered for the checks that measure its figures: white ground, stretched over an
// image of the given size as it is stretched over its picture box.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <gtest/gtest.h>

#include "assets/drawings.h"
#include "metafile/wmf.h"

namespace rendered {

inline QString pageName(int page) { return QStringLiteral("ilu%1").arg(page, 3, 10, QLatin1Char('0')); }

// `bytes` drawn into `size`; an unreadable drawing fails the test and gives a white image.
inline QImage drawing(const QByteArray& bytes, QSize size, bool antialiased, const QString& name)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const wmf::ReadResult read = wmf::read(bytes);
    if (!read.document) {
        ADD_FAILURE() << name.toStdString() << " unreadable";
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    wmf::render(*read.document, painter, QRectF(image.rect()));
    return image;
}

inline QImage page(int number, QSize size, bool antialiased = true)
{
    return drawing(assets::drawing(pageName(number)), size, antialiased, pageName(number));
}

}  // namespace rendered
