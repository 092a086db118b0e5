#pragma once
// The figure pages 80 and 81 share: a fixation cross on the left and, to its right, the target that
// the blind spot of the right eye swallows (page 80's disc, the gap in page 81's line), at the same
// place on both pages so that the distance found on one serves for the other.

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "figure.h"
#include "layout.h"

namespace assets::blindspot {

inline constexpr double kWidth = 11, kHeight = 2.4;  // the figure, in units
inline constexpr double kCross = -5.0;               // the cross's centre
// The target 7.33 units right of the cross. Viewed from three and a half times that distance, as
// page 80 tells, it lies atan(1 / 3.5) = 15.9 degrees out, in the middle of the blind spot
// (about 13 to 18 degrees out, just below the horizon of the fixation point).
inline constexpr double kTarget = 2.33;

// The figure below the text, centred at the same height on both pages whatever their texts' length,
// so that the cross and the target do not move when the reader turns from one page to the other.
inline Figure figure(Page& page)
{
    constexpr double kArea = 2050;  // the band above the figure area's bottom that the longer text leaves free
    const QRectF area = page.standard(Arrangement::TextTop);
    return Figure::fitted(page, QRectF(area.left(), area.bottom() - kArea, area.width(), kArea), kWidth, kHeight);
}

inline void cross(Figure& f)
{
    f.bar(QPointF(kCross, -0.5), QPointF(kCross, 0.5), 0.14, Qt::black);
    f.bar(QPointF(kCross - 0.5, 0), QPointF(kCross + 0.5, 0), 0.14, Qt::black);
}

}  // namespace assets::blindspot
