#include "screen.h"

#include "program.h"

#include <QCloseEvent>
#include <QMargins>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

#if defined(ESPEJISMAR_HAVE_XCB) && QT_CONFIG(xcb)
#define ESPEJISMAR_WAIT_FOR_X 1
#include <xcb/xcb.h>
#endif

namespace shell {

Screen::Screen(Program& program, ScreenDesign design)
    : program_(program), design_(std::move(design)), name_(design_.name) {}

Screen::~Screen() {
    delete window_;  // still here only when the program itself goes
}

QString Screen::key(const QString& name, int index) const {
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

template <class T>
T& Screen::find(const QHash<QString, T*>& table, const QString& name, int index) const {
    auto it = table.find(key(name, index));
    if (it == table.end() || !*it)
        throw RuntimeError(QStringLiteral("La pantalla %1 no tiene el control %2").arg(name_, key(name, index)).toStdString());
    return **it;
}

PictureBox& Screen::pictureBox(const QString& n) const { return find(pictureBoxes_, n, -1); }
Frame& Screen::frame(const QString& n) const { return find(frames_, n, -1); }
Button& Screen::button(const QString& n) const { return find(buttons_, n, -1); }
ScrollBar& Screen::scrollBar(const QString& n) const { return find(scrollBars_, n, -1); }
Timer& Screen::timer(const QString& n) const { return find(timers_, n, -1); }
Label& Screen::label(const QString& n, int i) const { return find(labels_, n, i); }
Shape& Screen::shape(const QString& n, int i) const { return find(shapes_, n, i); }
LineControl& Screen::line(const QString& n, int i) const { return find(lines_, n, i); }
Surface& Screen::container(const QString& n) const { return find(containers_, n, -1); }

QWidget* Screen::widget(const QString& n) const {
    return widgets_.value(n, nullptr);
}

bool Screen::has(const QString& n, int i) const {
    const QString k = key(n, i);
    return widgets_.contains(k) || timers_.contains(k) || labels_.contains(k) || shapes_.contains(k) || lines_.contains(k);
}

void Screen::onClick(const QString& control, std::function<void()> handler, int index) {
    const QString k = key(control, index);
    if (auto* b = buttons_.value(k))
        b->onClick = std::move(handler);
    else
        find(labels_, control, index).onClick = std::move(handler);
}

void Screen::onChange(const QString& control, std::function<void()> handler) {
    scrollBar(control).onChange = std::move(handler);
}

void Screen::onTimer(const QString& control, std::function<void()> handler) {
    timer(control).onTimer = std::move(handler);
}

void Screen::raise(const std::function<void()>& handler) {
    if (!loaded_ || !handler)
        return;
    program_.dispatch(handler);
}

void Screen::click(const QString& control) {
    if (Button* b = buttons_.value(control)) {
        if (b->isVisibleTo(window_) && b->isEnabled())
            raise(b->onClick);
    } else if (Label* l = labels_.value(control); l && l->visible()) {
        raise(l->onClick);
    }
}

namespace {
// Returns when the display server has carried out every request sent to it so far (the pictures
// of the last paint included). Elsewhere than on X the flush of the paint is all there is.
void waitForDisplay() {
#ifdef ESPEJISMAR_WAIT_FOR_X
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr)
        // A round trip: the reply comes after everything sent before the request.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
#endif
}

// Whether a window manager runs: it names its window on the root window (on X; elsewhere the
// system always places the windows).
bool windowManagerRuns() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
#ifdef ESPEJISMAR_WAIT_FOR_X
    if (platform != QLatin1String("xcb"))
        return true;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    constexpr char kName[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
    const xcb_atom_t check = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false;
    // The property names the manager's own window, which carries it too while the manager lives.
    auto named = [c, check](xcb_window_t w) -> xcb_window_t {
        xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t found = XCB_WINDOW_NONE;
        if (r && xcb_get_property_value_length(r) == 4)
            found = *static_cast<xcb_window_t*>(xcb_get_property_value(r));
        std::free(r);
        return found;
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t manager = named(root);
    return manager != XCB_WINDOW_NONE && named(manager) == manager;
#else
    return true;
#endif
}

// A window manager's frame before the window has one: a title bar and thin borders.
constexpr QMargins kUsualFrame(8, 32, 8, 8);
}  // namespace

QRect restoredGeometry(QSize client, QMargins frame, QRect available) {
    const QSize room(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
    const QSize size = client.boundedTo(room).expandedTo(QSize(1, 1));
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    const QPoint corner(available.left() + std::max(0, (available.width() - outer.width()) / 2),
                        available.top() + std::max(0, (available.height() - outer.height()) / 2));
    return QRect(corner + QPoint(frame.left(), frame.top()), size);
}

QRect Screen::restoredGeometry() const {
    QMargins frame = kUsualFrame;
    if (window_ && window_->isVisible() && !window_->isMaximized()) {
        const QRect outer = window_->frameGeometry(), inner = window_->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    return shell::restoredGeometry(QSize(toPixels(design_.width), toPixels(design_.height)), frame,
                                   program_.availableArea());
}

void Screen::fitRestoredWindow() {
    if (loaded_ && window_ && window_->isVisible() && window_->windowState() == Qt::WindowNoState)
        window_->setGeometry(restoredGeometry());
}

void Screen::paintNow() {
    if (!loaded_ || !window_ || !window_->isVisible())
        return;
    // The paint the event loop would make next, made here: only the parts that changed.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    waitForDisplay();
    if (program_.hooks.painted)
        program_.hooks.painted(*this);
}

void Screen::hold(std::chrono::nanoseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    paintNow();
    std::this_thread::sleep_until(until);
}

std::chrono::nanoseconds Screen::displayFrame() const {
    double hz = 60;
    if (const QScreen* s = window_ ? window_->QWidget::screen() : QGuiApplication::primaryScreen())
        if (s->refreshRate() >= 1)
            hz = s->refreshRate();
    return std::chrono::nanoseconds(std::llround(1e9 / hz));
}

void Screen::build() {
    Surface* w = program_.takeSpareWindow();
    if (w) {
        w->rebind(*this);
    } else {
        w = new Surface(*this, nullptr, false);
        w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    }
    window_ = w;
    const bool onScreen = w->isVisible();  // taken over from the screen unloaded just before
    w->setWindowTitle(design_.caption);
    w->setWindowIcon(program_.icon());
    w->setObjectName(name_);
    w->setBackColor(design_.back);
    w->setForeColor(design_.fore);
    if (design_.font)
        w->setFont(toQFont(*design_.font));
    if (!onScreen)
        w->resize(toPixels(design_.width), toPixels(design_.height));
    if (!design_.picture.isEmpty())
        w->setPicture(program_.pictures().picture(design_.picture), false);
    w->installEventFilter(this);
    containers_.insert(QString(), w);

    // Containers come before what they hold, whatever the order of the table.
    const auto& controls = design_.controls;
    std::vector<bool> made(controls.size(), false);
    std::size_t remaining = controls.size();
    QHash<Surface*, std::vector<QWidget*>> windowed;  // per container, in table order (front first)
    struct Focusable {
        int tabIndex;
        std::size_t order;
        QWidget* w;
    };
    std::vector<Focusable> focusables;
    while (remaining > 0) {
        bool progress = false;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (made[i])
                continue;
            const Control& c = controls[i];
            const QString parentName = c.parent ? QString::fromUtf8(c.parent) : QString();
            Surface* parent = containers_.value(parentName, nullptr);
            if (!parent)
                continue;
            made[i] = true;
            --remaining;
            progress = true;

            const QString k = key(QString::fromUtf8(c.name), c.index);
            const QRect px = toPixels(QRect(c.rect.left, c.rect.top, c.rect.width, c.rect.height)).translated(parent->innerOrigin());
            QWidget* made_widget = nullptr;
            switch (c.kind) {
            case Kind::Label: {
                auto item = std::make_unique<Label>(*parent, c, c.font ? toQFont(*c.font) : parent->font());
                labels_.insert(k, item.get());
                parent->addItem(std::move(item));
                break;
            }
            case Kind::Shape: {
                auto item = std::make_unique<Shape>(*parent, c);
                shapes_.insert(k, item.get());
                parent->addItem(std::move(item));
                break;
            }
            case Kind::Line: {
                auto item = std::make_unique<LineControl>(*parent, c);
                lines_.insert(k, item.get());
                parent->addItem(std::move(item));
                break;
            }
            case Kind::Timer: {
                timers_.insert(k, new Timer(*this, c));
                break;
            }
            case Kind::Button: {
                auto* b = new Button(*this, parent, c);
                buttons_.insert(k, b);
                made_widget = b;
                focusables.push_back({c.tabIndex, i, b});
                break;
            }
            case Kind::HScrollBar:
            case Kind::VScrollBar: {
                auto* s = new ScrollBar(*this, parent, c);
                scrollBars_.insert(k, s);
                made_widget = s;
                focusables.push_back({c.tabIndex, i, s});
                break;
            }
            case Kind::PictureBox: {
                auto* p = new PictureBox(*this, parent, c);
                pictureBoxes_.insert(k, p);
                containers_.insert(k, p);
                made_widget = p;
                focusables.push_back({c.tabIndex, i, p});
                break;
            }
            case Kind::Frame: {
                auto* f = new Frame(*this, parent, c);
                frames_.insert(k, f);
                containers_.insert(k, f);
                f->setFocusPolicy(Qt::NoFocus);
                made_widget = f;
                break;
            }
            }
            if (made_widget) {
                made_widget->setObjectName(k);
                made_widget->setGeometry(px);
                if (c.font)
                    made_widget->setFont(toQFont(*c.font));
                if (!c.visible)
                    made_widget->setVisible(false);
                else if (onScreen)
                    made_widget->show();  // children of a shown window are not shown with it
                widgets_.insert(k, made_widget);
                windowed[parent].push_back(made_widget);
            }
            if (c.kind == Kind::PictureBox && !c.picture.isEmpty())
                pictureBoxes_.value(k)->setPicture(program_.pictures().picture(c.picture));
        }
        if (!progress)
            throw RuntimeError(QStringLiteral("La pantalla %1 nombra un contenedor que no existe").arg(name_).toStdString());
    }

    // The first listed lies in front.
    for (auto it = windowed.begin(); it != windowed.end(); ++it)
        for (auto w2 = it->rbegin(); w2 != it->rend(); ++w2)
            (*w2)->raise();

    // Tab order: explicit TabIndex first, then the rest in table order.
    std::stable_sort(focusables.begin(), focusables.end(), [](const Focusable& a, const Focusable& b) {
        const long ka = a.tabIndex < 0 ? 1000000L + long(a.order) : a.tabIndex;
        const long kb = b.tabIndex < 0 ? 1000000L + long(b.order) : b.tabIndex;
        return ka < kb;
    });
    for (const auto& f : focusables)
        tabOrder_.push_back(f.w);
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);

    for (const AccessKey& k : design_.keys) {
        auto* shortcut = new QShortcut(k.key, w);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        // One press, one action: a held key's repeats do nothing (a held Alt+Right turns one page).
        connect(shortcut, &QShortcut::activated, this, [this, control = QString::fromUtf8(k.control)] {
            if (!program_.keyRepeats().repeating())
                click(control);
        });
        keys_.push_back(shortcut);
    }

    for (Timer* t : timers_)
        if (t->Enabled())
            t->setEnabled(true);
}

void Screen::runFormLoad() {
    if (formLoad_)
        raise(formLoad_);
}

void Screen::display() {
    if (!loaded_)
        return;
    if (!displayed_) {
        displayed_ = true;
        if (!window_->isVisible()) {
            // A window manager maximizes the window and gives it back its design size, centred, when
            // the user restores it; without one the window fills the screen by itself.
            window_->setGeometry(windowManagerRuns() ? restoredGeometry() : program_.availableArea());
        }
        window_->showMaximized();  // nothing to do for a window taken over maximized
        appeared_.start();
        if (QWindow* native = window_->windowHandle())
            native->installEventFilter(program_.zoomKeys());  // before any control sees a key
        for (QWidget* w : tabOrder_) {
            if (w->isVisibleTo(window_) && w->isEnabled()) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
        // The pointer may rest where a hand-cursor label has just appeared.
        for (Surface* s : containers_)
            s->updateCursor();
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {  // it cannot stack windows
        window_->raise();
        window_->activateWindow();
    }
    program_.displayed(window_);
}

void Screen::raiseMouseClick(const std::function<void()>& handler) {
    mouseClick_ = true;
    raise(handler);  // an unloaded screen object lasts until the event loop comes round
    mouseClick_ = false;
}

bool Screen::appearedWithinDoubleClick() const {
    return mouseClick_ && appeared_.isValid() && appeared_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void Screen::unloadNow() {
    loaded_ = false;
    for (Timer* t : timers_)
        t->stop();
    for (QShortcut* k : keys_)
        delete k;
    keys_.clear();
    if (window_) {
        window_->removeEventFilter(this);
        window_->retire();
        program_.keepSpareWindow(window_);  // hides it, unless the next screen takes it over
        window_ = nullptr;
    }
    deleteLater();
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close && loaded_) {
        event->accept();
        program_.closedByUser(*this);
        return true;
    }
    if (watched == window_ && event->type() == QEvent::WindowStateChange && window_->windowState() == Qt::WindowNoState &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized)) {
        // Restored by the user: the window manager put back the size the window had before it was
        // maximized, which may be another screen's (the window passes from screen to screen) or the
        // whole screen. Once the state has settled, this screen's size, frame and all on the screen.
        QTimer::singleShot(0, this, [this] { fitRestoredWindow(); });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace shell
