#pragma once
// 8-bit metafile text in a font's character set.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace wmf {

// Character set 0 (and 1, the default set) is Windows-1252; other sets use the system's converters
// where they exist and fall back to Windows-1252.
QString decodeText(QByteArrayView bytes, int charset);
// Characters the set cannot hold become '?'.
QByteArray encodeText(const QString& text, int charset);

}  // namespace wmf
