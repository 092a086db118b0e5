#pragma once
// Device-independent bitmaps: decoding with every size checked, and encoding.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace wmf {

struct DecodedDib {
    QImage image;        // RGB32, rows top-down; null when `error` is set
    bool bottomUp = true;  // rows were stored bottom to top (positive height)
    bool monochrome = false;
    QString error;
};

// `colorUsage` 0: the colour table holds RGB values; 1: 16-bit palette indices (drawn as greys).
DecodedDib decodeDib(QByteArrayView bytes, int colorUsage = 0);

}  // namespace wmf
