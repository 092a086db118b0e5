#pragma once
// From logical units to the target rectangle: window and viewport (origin and extent), map mode, and
// the stretch of the placeable bounding box onto the target, each axis on its own.

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "wmf_types.h"

namespace wmf {

class Mapping {
public:
    Mapping() = default;
    // `box` is the bounding box in metafile units; the window and the viewport start as that box.
    Mapping(const QRect& box, int unitsPerInch, const QRectF& target);

    void setMapMode(int mode);
    void setWindowOrg(QPoint p) { windowOrg_ = p; update(); }
    void setWindowExt(QSize s);
    void setViewportOrg(QPoint p) { viewportOrg_ = p; update(); }
    void setViewportExt(QSize s);
    void offsetWindowOrg(QPoint d) { setWindowOrg(windowOrg_ + d); }
    void offsetViewportOrg(QPoint d) { setViewportOrg(viewportOrg_ + d); }
    void scaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
    void scaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);

    QPointF map(QPointF p) const { return {tx_ + p.x() * sx_, ty_ + p.y() * sy_}; }
    QPointF map(QPoint p) const { return map(QPointF(p)); }
    QPointF unmap(QPointF p) const { return {(p.x() - tx_) / sx_, (p.y() - ty_) / sy_}; }
    QRectF map(const Box& b) const { return QRectF(map(QPoint(b.left, b.top)), map(QPoint(b.right, b.bottom))).normalized(); }
    double scaleX() const { return sx_; }  // target units per logical unit, with sign
    double scaleY() const { return sy_; }
    int mapMode() const { return mapMode_; }

private:
    void update();

    QRectF box_;
    double unitsPerInch_ = 1440;
    QRectF target_;
    int mapMode_ = MapAnisotropic;
    QPoint windowOrg_;
    QSize windowExt_{1, 1};
    QPoint viewportOrg_;
    QSize viewportExt_{1, 1};
    double sx_ = 1, sy_ = 1, tx_ = 0, ty_ = 0;
};

}  // namespace wmf
