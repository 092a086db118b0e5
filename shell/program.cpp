#include "program.h"

#include "accessible.h"
#include "zoom.h"

#include <QApplication>
#include <QBitmap>
#include <QWindow>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include "assets/icons/hand_cursor.xpm"
#include "assets/icons/window_icon.xpm"

namespace shell {

Program::Program(PictureStore::Loader drawings) : pictures_(std::move(drawings)) {
    // Missing translations leave the toolkit's English; everything else of the atlas is its own.
    if (toolkitSpanish_.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitSpanish_);
    installAccessibility();
    zoomKeys_ = std::make_unique<ZoomKeys>(*this);
}

Program::~Program() {
    zoomKeys_.reset();
    for (auto& [name, screen] : loaded_) {
        screen->loaded_ = false;
        delete screen;
    }
    delete spareWindow_.data();
}

Surface* Program::takeSpareWindow() {
    Surface* w = spareWindow_;
    spareWindow_ = nullptr;
    return w;
}

void Program::keepSpareWindow(Surface* window) {
    // Kept only inside a handler, and only the window in front: another one would come up from
    // behind the backdrop.
    if (ended_ || depth_ == 0 || window != lastDisplayed_) {
        window->hide();
        window->deleteLater();
        return;
    }
    hideSpareWindow();
    spareWindow_ = window;
}

void Program::hideSpareWindow() {
    if (Surface* w = takeSpareWindow()) {
        w->hide();
        w->deleteLater();
    }
}

void Program::define(const QString& name, DesignFn design, WireFn wire) {
    definitions_[name] = Definition{std::move(design), std::move(wire)};
}

Screen* Program::loaded(const QString& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second;
}

std::vector<QString> Program::loadedScreens() const {
    std::vector<QString> names;
    for (const auto& [name, s] : loaded_)
        names.push_back(name);
    return names;
}

Screen& Program::Show(const QString& name) {
    if (Screen* s = loaded(name)) {
        if (showWindows)
            s->display();
        return *s;
    }
    auto it = definitions_.find(name);
    if (it == definitions_.end())
        throw RuntimeError(QStringLiteral("No existe la pantalla %1").arg(name).toStdString());
    auto* s = new Screen(*this, it->second.design());
    s->build();
    if (it->second.wire)
        it->second.wire(*s);
    s->loaded_ = true;
    loaded_[name] = s;
    s->runFormLoad();
    if (s->loaded_ && !ended_) {
        if (showWindows)
            s->display();
        if (hooks.displayed)
            hooks.displayed(*s);
        schedulePictures();
    }
    return *s;
}

std::vector<PictureUse> Program::picturesOf(const QString& name, qreal dpr) {
    std::vector<PictureUse> uses;
    auto it = definitions_.find(name);
    if (it == definitions_.end())
        return uses;
    const ScreenDesign d = it->second.design();
    if (!d.picture.isEmpty())
        if (const PictureRef ref = pictures_.picture(d.picture); ref.document)
            uses.push_back({d.picture, pictureSize(*ref.document, {}, false, dpr), dpr});
    for (const Control& c : d.controls) {
        if (c.kind != Kind::PictureBox || c.picture.isEmpty())
            continue;
        // As Screen::build places the box.
        const QSize outer = toPixels(QRect(c.rect.left, c.rect.top, c.rect.width, c.rect.height)).size();
        uses.push_back({c.picture, (QSizeF(Surface::innerSize(outer, c.border)) * dpr).toSize(), dpr});
    }
    return uses;
}

void Program::schedulePictures() {
    if (picturesScheduled_)
        return;
    picturesScheduled_ = true;
    QMetaObject::invokeMethod(&idle_, [this] { keepPicturesAround(); }, Qt::QueuedConnection);
}

void Program::keepPicturesAround() {
    picturesScheduled_ = false;
    if (ended_)
        return;
    if (keepingPicturesOf_ != definitions_.size()) {
        keepingPicturesOf_ = definitions_.size();
        keepingPictures_.clear();
        for (const auto& [name, definition] : definitions_)
            if (definition.design().keepsPictures)
                keepingPictures_.push_back(name);
    }
    qreal dpr = qApp ? qApp->devicePixelRatio() : 1;
    if (lastDisplayed_)
        dpr = lastDisplayed_->devicePixelRatioF();
    // What stays: the drawings of the open screens, of the screens one step from them (rendered
    // ahead) and of the screens that keep theirs.
    std::vector<PictureUse> keep, ahead;
    const auto add = [&](std::vector<PictureUse>& to, const QString& screen) {
        for (PictureUse& use : picturesOf(screen, dpr))
            to.push_back(std::move(use));
    };
    for (const auto& [name, s] : loaded_) {
        add(keep, name);
        for (const QString& next : s->design().ahead)
            add(ahead, next);
    }
    for (const QString& name : keepingPictures_)
        add(keep, name);
    keep.insert(keep.end(), ahead.begin(), ahead.end());
    pictures_.keepOnly(keep);
    for (const PictureUse& use : ahead) {
        if (!pictures_.isRendered(use)) {
            pictures_.prepare(use);
            schedulePictures();  // the next one at the next turn of the loop
            return;
        }
    }
}

void Program::Unload(const QString& name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end())
        return;
    Screen* s = it->second;
    loaded_.erase(it);
    s->unloadNow();
}

void Program::End(int exitCode) {
    if (ended_)
        return;
    ended_ = true;
    exitCode_ = exitCode;
    while (!loaded_.empty())
        Unload(loaded_.begin()->first);
    hideSpareWindow();
    if (hooks.end)
        hooks.end(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void Program::MsgBox(const QString& text, const QString& title) {
    hideSpareWindow();  // the box's event loop must not show an unloaded screen's window
    if (hooks.messageBox) {
        hooks.messageBox(text, title);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowIcon(icon());
    box.exec();
}

void Program::setZoom(double z) {
    if (depth_ > 0 || ended_ || z == zoom())
        return;
    shell::setZoom(z);
    // The backdrop has nothing to lay out; every other screen comes back as on a new visit. As in
    // a handler, the window of the screen that goes is handed to the one that comes: it is not
    // unmapped and mapped again, so nothing flickers and the window manager keeps it maximized.
    dispatch([this] {
        for (const QString& name : loadedScreens()) {
            Screen* s = loaded(name);
            if (!s || (s->design().controls.empty() && s->design().keys.empty()))
                continue;
            Unload(name);
            Show(name);
        }
    });
}

void Program::addKey(QKeyCombination key, KeyAction action) {
    keys_.emplace_back(key, std::move(action));
}

bool Program::globalKey(QObject* window, const QKeyEvent& key) {
    const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    for (const auto& [combination, action] : keys_) {
        if (combination != pressed)
            continue;
        if (key.isAutoRepeat() || keyRepeats_.repeating() || depth_ > 0 || ended_)
            return true;
        Screen* from = nullptr;
        for (const auto& [name, s] : loaded_)
            if (static_cast<QObject*>(s->window().windowHandle()) == window)
                from = s;
        action(from);
        return true;
    }
    return false;
}

double Program::largestZoom() {
    if (largestDesign_.isEmpty())
        for (const auto& [name, definition] : definitions_) {
            const ScreenDesign d = definition.design();
            largestDesign_ = largestDesign_.expandedTo(QSize(d.width, d.height));
        }
    const QRect available = availableArea();
    QSize frame;
    for (const auto& [name, s] : loaded_)
        frame = frame.expandedTo(s->window().frameGeometry().size() - s->window().geometry().size());
    return shell::largestZoom(largestDesign_, frame, available.size());
}

QRect Program::availableArea() const {
    if (hooks.availableArea)
        return hooks.availableArea();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return {};
}

void Program::dispatch(const std::function<void()>& handler) {
    if (ended_)
        return;
    if (depth_ == 0) {
        handlerClock_.start();
        paintedAt_ = 0;
    }
    ++depth_;
    try {
        handler();
    } catch (const std::exception& e) {
        --depth_;
        MsgBox(QString::fromStdString(e.what()), QStringLiteral("Espejismar"));
        End(1);
        return;
    }
    --depth_;
    if (depth_ == 0) {
        hideSpareWindow();
        endIfNothingLoaded();
    }
}

void Program::drawn(Screen& screen) {
    // The clock is read once every few operations: a spiral sets thousands of dots in a tick.
    constexpr int kCheckEvery = 16;
    if (depth_ == 0 || screen.paintingHeld() > 0 || ++drawnUnchecked_ < kCheckEvery)
        return;
    drawnUnchecked_ = 0;
    if (handlerClock_.nsecsElapsed() - paintedAt_ < screen.displayFrame().count())
        return;
    screen.paintNow();
    paintedAt_ = handlerClock_.nsecsElapsed();
}

void Program::closedByUser(Screen& screen) {
    Unload(screen.name());
    hideSpareWindow();  // the user closed it: it goes now, even while a handler waits on a box
    if (depth_ == 0)
        endIfNothingLoaded();
}

void Program::endIfNothingLoaded() {
    if (!ended_ && loaded_.empty())
        End(0);
}

const QCursor& Program::handCursor() {
    if (!hand_)
        hand_ = std::make_unique<QCursor>(QPixmap(hand_cursor_xpm), 12, 1);
    return *hand_;
}

const QIcon& Program::icon() {
    if (!icon_)
        icon_ = std::make_unique<QIcon>(QPixmap(window_icon_xpm));
    return *icon_;
}

}  // namespace shell
