#pragma once
// A page drawing rendered for the checks that measure its figures: white ground, stretched over an
// image of the given size as it is stretched over its picture box.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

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

// The figures that stand side by side between rows `top` and `bottom`: runs of columns wider than
// `minWidth` in each of which `ink` takes pixels spanning at least `minHeight` rows, as their boxes.
template <typename Ink>
std::vector<QRect> figuresSideBySide(const QImage& image, int top, int bottom, Ink ink, int minWidth, int minHeight = 1)
{
    std::vector<QRect> figures;
    for (int x = 0; x < image.width(); ++x) {
        QRect box;
        for (; x < image.width(); ++x) {
            QRect column;
            for (int y = top; y < bottom; ++y)
                if (ink(x, y))
                    column |= QRect(x, y, 1, 1);
            if (column.height() < minHeight)
                break;
            box |= column;
        }
        if (box.width() > minWidth)
            figures.push_back(box);
    }
    return figures;
}

}  // namespace rendered
