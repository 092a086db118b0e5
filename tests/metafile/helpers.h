#pragma once
// Shared by the metafile tests: drawing bytes into an image, and reading pixels back.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include "wmf.h"
#include "wmf_commands.h"
#include "wmf_writer.h"

namespace wmftest {

// A writer whose logical window equals its bounding box (0, 0)-(w, h).
wmf::Writer pictureWriter(int w = 1000, int h = 1000);

// Reads and draws `bytes` into a white image of `size`; fails the test when the file cannot be read.
QImage draw(const QByteArray& bytes, QSize size = QSize(100, 100));
// The same for an already read document.
QImage draw(const wmf::Document& doc, QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// True when the pixel is within `tolerance` of `expected` on every channel.
bool near(QRgb actual, const QColor& expected, int tolerance = 8);
// Rectangle enclosing pixels that are not near white; null when there is none.
QRect inkBounds(const QImage& image);
// Count of pixels near the colour.
int countNear(const QImage& image, const QColor& color, int tolerance = 8);

}  // namespace wmftest
