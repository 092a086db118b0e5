#include "dialog.h"

#include "program.h"
#include "units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace shell {

Dialog::Dialog(Program& program, QWidget* over, const QString& title, int width, int height)
    : QDialog(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint),
      program_(program),
      width_(width),
      height_(height) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);  // the screens behind wait: nothing can unload the screen it was opened from
    setWindowTitle(title);
    setWindowIcon(program.icon());
}

void Dialog::present() {
    followZoom();
    show();
    if (QWindow* native = windowHandle()) {
        // The zoom keys first, as on a screen; this window's own look at the zoom right after them.
        native->installEventFilter(program_.zoomKeys());
        native->installEventFilter(this);
    }
    raise();
    activateWindow();
}

void Dialog::place() {
    QSize size(toPixels(width_), toPixels(height_));
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    size = size.boundedTo(area.size() - frame);
    QRect r(QPoint(0, 0), size);
    r.moveCenter(parentWidget() && parentWidget()->isVisible() ? parentWidget()->geometry().center() : area.center());
    // Within the available area, title bar included.
    r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - size.width() - frame.width())));
    r.moveTop(std::clamp(r.top(), area.top() + frame.height(), std::max(area.top() + frame.height(), area.bottom() - size.height())));
    setGeometry(r);
}

void Dialog::followZoom() {
    if (laidOutAt_ == zoom())
        return;
    laidOutAt_ = zoom();
    applyZoom();
    place();
    if (isVisible()) {  // the screens behind were opened again at the new zoom: this stays in front
        raise();
        activateWindow();
    }
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    // A zoom key or a turn of the wheel with Ctrl may have set a new zoom for the whole atlas (the
    // zoom keys see it after this filter); every open window of this kind follows it once it is
    // set, this one and any it was opened from.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel)
        QTimer::singleShot(0, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible())
                    d->followZoom();
        });
    return QDialog::eventFilter(watched, event);
}

}  // namespace shell
