#pragma once
// Turning a metafile's logical font into a QFont at the size it has on the target.

#include <QFont>
#include <QString>

#include "wmf_types.h"

class QPaintDevice;

namespace wmf {

// The installed family standing in for a Windows face ("Arial" -> "Liberation Sans", ...).
QString substituteFace(const QString& face);

// `sx`, `sy`: target units per logical unit; `defaultEm`: em size in target units for a height of 0.
// The font's size is set in points for `device`, so fractional pixel sizes survive.
QFont makeFont(const Font& font, double sx, double sy, double defaultEm, QPaintDevice* device);

}  // namespace wmf
