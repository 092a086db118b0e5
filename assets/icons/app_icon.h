// The atlas's icon for the desktop's menus: the window icon's café wall in its blue frame,
// drawn for any size in whole pixels.
#pragma once

#include <QImage>

namespace assets {

// The icon at size × size pixels. At 32 it is the window icon pixel for pixel; at multiples of
// 32 every pixel of it becomes a square; at other sizes the frame and the mortar lines keep at
// least one pixel.
QImage appIcon(int size);

}  // namespace assets
