#include "zoom.h"

#include "program.h"
#include "units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <cmath>

namespace shell {

namespace {
constexpr double kSteps[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr double kSlack = 1e-9;
}  // namespace

std::span<const double> zoomSteps() {
    return kSteps;
}

double zoomIn(double current, double largest) {
    for (double z : kSteps)
        if (z > current + kSlack)
            return z <= largest + kSlack ? z : current;
    return current;
}

double zoomOut(double current) {
    double below = current;
    for (double z : kSteps)
        if (z < current - kSlack)
            below = z;
    return below;
}

double largestZoom(QSize design, QSize frame, QSize available) {
    // Twips become pixels at the display's resolution times the zoom, rounded as the screens do.
    const double tpp = twipsPerPixel() * zoom();  // at 100 %
    double best = kSteps[0];
    for (double z : kSteps) {
        const double w = std::lround(design.width() / tpp * z) + frame.width();
        const double h = std::lround(design.height() / tpp * z) + frame.height();
        if (w <= available.width() && h <= available.height())
            best = z;
    }
    return best;
}

ZoomKeys::ZoomKeys(Program& program) : program_(program) {}

bool ZoomKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (program_.globalKey(watched, *k))
            return true;
        if (!(k->modifiers() & Qt::ControlModifier) || (k->modifiers() & Qt::AltModifier))
            return QObject::eventFilter(watched, event);
        switch (k->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            program_.setZoom(zoomIn(zoom(), program_.largestZoom()));
            return true;
        case Qt::Key_Minus:
            program_.setZoom(zoomOut(zoom()));
            return true;
        case Qt::Key_0:
            program_.setZoom(1);
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(event);
        if (!(w->modifiers() & Qt::ControlModifier))
            return QObject::eventFilter(watched, event);
        wheel_ += w->angleDelta().y();
        while (wheel_ >= 120) {
            wheel_ -= 120;
            program_.setZoom(zoomIn(zoom(), program_.largestZoom()));
        }
        while (wheel_ <= -120) {
            wheel_ += 120;
            program_.setZoom(zoomOut(zoom()));
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace shell
