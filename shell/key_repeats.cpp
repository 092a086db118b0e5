#include "key_repeats.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace shell {

KeyRepeats::KeyRepeats() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

KeyRepeats::~KeyRepeats() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyRepeats::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const auto* k = static_cast<QKeyEvent*>(event);
        releasedKey_ = k->nativeScanCode();
        releasedAt_ = k->timestamp();
        break;
    }
    // A press reaches the focused control first as ShortcutOverride, then as a shortcut or a press.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Keys made by a program rather than a keyboard may carry no scan code: only the toolkit's
        // mark counts for them.
        repeating_ = k->isAutoRepeat() ||
                     (k->nativeScanCode() != 0 && k->nativeScanCode() == releasedKey_ && k->timestamp() == releasedAt_);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace shell
