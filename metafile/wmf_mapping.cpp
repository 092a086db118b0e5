#include "wmf_mapping.h"

#include <cmath>

namespace wmf {

Mapping::Mapping(const QRect& box, int unitsPerInch, const QRectF& target)
    : box_(box), unitsPerInch_(unitsPerInch > 0 ? unitsPerInch : 1440), target_(target),
      windowOrg_(box.topLeft()), windowExt_(box.size()), viewportOrg_(box.topLeft()), viewportExt_(box.size()) {
    update();
}

void Mapping::setMapMode(int mode) {
    if (mode < MapText || mode > MapAnisotropic) return;
    mapMode_ = mode;
    update();
}

void Mapping::setWindowExt(QSize s) {
    if (s.width() == 0 || s.height() == 0) return;  // refused, as by the system
    windowExt_ = s;
    update();
}

void Mapping::setViewportExt(QSize s) {
    if (s.width() == 0 || s.height() == 0) return;
    viewportExt_ = s;
    update();
}

void Mapping::scaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
    if (xDenom == 0 || yDenom == 0) return;
    setWindowExt(QSize(int(qint64(windowExt_.width()) * xNum / xDenom), int(qint64(windowExt_.height()) * yNum / yDenom)));
}

void Mapping::scaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
    if (xDenom == 0 || yDenom == 0) return;
    setViewportExt(QSize(int(qint64(viewportExt_.width()) * xNum / xDenom), int(qint64(viewportExt_.height()) * yNum / yDenom)));
}

void Mapping::update() {
    // Logical units to metafile units (the "device" of a placeable metafile).
    double kx = 1, ky = 1;
    switch (mapMode_) {
    case MapText: break;
    case MapLoMetric: kx = unitsPerInch_ / 254.0; ky = -kx; break;
    case MapHiMetric: kx = unitsPerInch_ / 2540.0; ky = -kx; break;
    case MapLoEnglish: kx = unitsPerInch_ / 100.0; ky = -kx; break;
    case MapHiEnglish: kx = unitsPerInch_ / 1000.0; ky = -kx; break;
    case MapTwips: kx = unitsPerInch_ / 1440.0; ky = -kx; break;
    case MapIsotropic: {
        kx = double(viewportExt_.width()) / windowExt_.width();
        ky = double(viewportExt_.height()) / windowExt_.height();
        const double k = std::min(std::abs(kx), std::abs(ky));
        kx = std::copysign(k, kx);
        ky = std::copysign(k, ky);
        break;
    }
    default:
        kx = double(viewportExt_.width()) / windowExt_.width();
        ky = double(viewportExt_.height()) / windowExt_.height();
        break;
    }
    // Metafile units to the target.
    const double bx = box_.width() != 0 ? target_.width() / box_.width() : 1;
    const double by = box_.height() != 0 ? target_.height() / box_.height() : 1;
    sx_ = kx * bx;
    sy_ = ky * by;
    tx_ = target_.x() + (viewportOrg_.x() - windowOrg_.x() * kx - box_.x()) * bx;
    ty_ = target_.y() + (viewportOrg_.y() - windowOrg_.y() * ky - box_.y()) * by;
    if (sx_ == 0 || !std::isfinite(sx_)) sx_ = 1e-9;
    if (sy_ == 0 || !std::isfinite(sy_)) sy_ = 1e-9;
}

}  // namespace wmf
