#include "driver.h"

#include "app/atlas.h"
#include "demos/live_pages.h"
#include "live_page_ranges.h"
#include "process.h"
#include "shell/program.h"
#include "shell/units.h"
#include "tests/support/scroll_bar_parts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <set>
#include <utility>

namespace soak {

using shell::Kind;
using shell::Program;
using shell::Screen;

// Something a person can click or drag on the screen in front.
struct Driver::Target {
    enum Type { Click, Bar };
    Type type;
    QString name;           // control name
    QPoint at;              // Click: the point, in the window's coordinates
    QScrollBar* bar = nullptr;
    double weight = 4;
};

namespace {

bool isLivePage(const QString& screen) {
    if (!screen.startsWith("ilu"))
        return false;
    const int n = screen.mid(3).toInt();
    for (const auto& row : demos::livePages())
        if (row.number == n && n > 0)
            return true;
    return false;
}

// A left click at a point of a window, delivered to whatever lies there, as the mouse would.
void clickAt(QWidget& window, QPoint at) {
    QWidget* hit = window.childAt(at);
    if (!hit)
        hit = &window;
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, at));
}

}  // namespace

Driver::Driver(std::uint64_t seed) : rng_(seed) {}

Driver::~Driver() {
    endRound();
}

double Driver::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng_);
}

int Driver::below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng_);
}

void Driver::startRound() {
    shell::setZoom(1);  // a program starts at 100 %
    atlas_ = std::make_unique<espejismar::Atlas>();
    Program& p = atlas_->program();
    p.hooks.displayed = [this](Screen& s) { guardHandlers(s); };
    p.hooks.end = [this](int code) {
        endCodes_.push_back(code);
        endedIn_ = runningHandler_;
    };
    p.hooks.messageBox = [this](const QString& text, const QString& title) {
        if (title != QLatin1String("error de procedimiento") || !runningHandler_.startsWith("ilu027."))
            faults_.push_back(QStringLiteral("message box \"%1\": %2 (in %3)").arg(title, text, runningHandler_));
        else
            ++report_.messageBoxes;
    };
    ++report_.rounds;
    endCodes_.clear();
    endedIn_.clear();
    atlas_->start();
    settle();
}

void Driver::endRound() {
    if (!atlas_)
        return;
    atlas_.reset();
    settle();
}

// Every Click, Change and Timer handler of the screen first makes sure that its screen is the one
// loaded under that name; the handlers are also timed.
void Driver::guardHandlers(Screen& s) {
    Program* program = &s.program();
    auto guard = [this, program, &s](const QString& control, std::function<void()>& slot) {
        if (!slot)
            return;
        slot = [this, program, screen = QPointer<Screen>(&s), name = s.name(), what = s.name() + "." + control,
                inner = std::move(slot)] {
            if (!screen || program->loaded(name) != screen.data() || !screen->loaded()) {
                faults_.push_back(what + " ran although its screen is unloaded");
                return;
            }
            const QString outer = std::exchange(runningHandler_, what);
            QElapsedTimer t;
            t.start();
            inner();
            const double ms = t.nsecsElapsed() / 1e6;
            runningHandler_ = outer;
            ++report_.handlerRuns;
            if (ms > report_.longestHandlerMs) {
                report_.longestHandlerMs = ms;
                report_.longestHandler = what;
            }
        };
    };
    for (const shell::Control& c : s.design().controls) {
        const QString n = QString::fromUtf8(c.name);
        switch (c.kind) {
        case Kind::Button: guard(n, s.button(n).onClick); break;
        case Kind::HScrollBar:
        case Kind::VScrollBar: guard(n, s.scrollBar(n).onChange); break;
        case Kind::Label: guard(n, s.label(n, c.index).onClick); break;
        case Kind::Timer: guard(n, s.timer(n).onTimer); break;
        default: break;
        }
    }
}

Screen* Driver::front() const {
    Program& p = atlas_->program();
    for (const QString& name : p.loadedScreens())
        if (name != QLatin1String("fondo"))
            return p.loaded(name);
    return p.loaded("fondo");
}

std::vector<Driver::Target> Driver::targets(Screen& s) const {
    std::vector<Target> out;
    QWidget& win = s.window();
    const bool page = s.name().startsWith("ilu");
    const bool live = isLivePage(s.name());
    const bool hasBack = page && s.has("Command2"), hasNext = page && s.has("Command3");
    for (const shell::Control& c : s.design().controls) {
        const QString n = QString::fromUtf8(c.name);
        if (c.kind == Kind::Button) {
            shell::Button& b = s.button(n);
            const QRegion seen = b.visibleRegion();
            if (!b.isEnabled() || !b.isVisible() || seen.isEmpty())
                continue;
            double w = 4;
            if (page && !c.parent && (n == "Command1" || n == "Command2" || n == "Command3")) {
                if (live) {
                    w = 0.6;
                } else if (n == "Command1") {
                    w = 0.5;
                } else {
                    // Leafing: mostly the way the reader is going, turning at the ends.
                    const int dir = (leafDirection_ > 0 && hasNext) || (leafDirection_ < 0 && !hasBack) ? 1 : -1;
                    w = (n == "Command3") == (dir > 0) ? 12 : 1.5;
                }
            }
            out.push_back({Target::Click, n, b.mapTo(&win, seen.boundingRect().center()), nullptr, w});
        } else if (c.kind == Kind::Label) {
            shell::Label& l = s.label(n, c.index);
            shell::Surface& owner = s.container(c.parent ? QString::fromUtf8(c.parent) : QString());
            const QPoint centre = l.rect().center();
            if (!l.onClick || !l.visible() || !owner.isVisible() || !owner.visibleRegion().contains(centre))
                continue;
            double w = 4;
            if (n == "salir" || n == "Label3")
                w = 0.25;  // ending the program: now and then
            out.push_back({Target::Click, n, owner.mapTo(&win, centre), nullptr, w});
        } else if (c.kind == Kind::HScrollBar || c.kind == Kind::VScrollBar) {
            shell::ScrollBar& b = s.scrollBar(n);
            if (!b.isEnabled() || !b.isVisible() || b.visibleRegion().isEmpty())
                continue;
            out.push_back({Target::Bar, n, {}, &b, 4});
        }
    }
    return out;
}

QString Driver::act() {
    // The search and the list of keys keep the screens from input while they are open.
    if (QWidget* open = atlas_->keyList() ? static_cast<QWidget*>(atlas_->keyList()) : atlas_->searchWindow())
        return actInWindow(*open);
    Screen* s = front();
    if (!s)
        return "nothing";
    if (!s->name().startsWith("ilu"))
        leafDirection_ = below(2) == 0 ? 1 : -1;  // each family may be read forward or backward
    QWidget& win = s->window();
    const std::vector<Target> found = targets(*s);

    Choices choices;
    for (const Target& t : found) {
        if (t.type == Target::Click) {
            choices.emplace_back(t.weight, [&win, t] {
                clickAt(win, t.at);
                return QStringLiteral("click %1").arg(t.name);
            });
            continue;
        }
        QScrollBar* bar = t.bar;
        auto onBar = [&win, bar](QPoint local) { return bar->mapTo(&win, local); };
        choices.emplace_back(2.0, [this, &win, bar, onBar, t] {
            const bool up = below(2) == 0;
            clickAt(win, onBar(barPart(*bar, up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine).center()));
            return QStringLiteral("arrow %1 of %2").arg(up ? "back" : "forward", t.name);
        });
        choices.emplace_back(1.0, [this, &win, bar, onBar, t] {
            const bool up = below(2) == 0;
            QRect track = barPart(*bar, up ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage);
            if (track.isEmpty())
                track = bar->rect();
            clickAt(win, onBar(QPoint(track.left() + below(std::max(1, track.width())),
                                      track.top() + below(std::max(1, track.height())))));
            return QStringLiteral("track %1 of %2").arg(up ? "back" : "forward", t.name);
        });
        choices.emplace_back(1.0, [this, &win, bar, t] {
            // Press on the thumb, move it in a few steps (perhaps past the ends), release.
            const QPoint start = bar->mapTo(&win, barPart(*bar, QStyle::SC_ScrollBarSlider).center());
            QWidget* hit = win.childAt(start);
            if (!hit)
                hit = &win;
            QTest::mousePress(hit, Qt::LeftButton, {}, hit->mapFrom(&win, start));
            QPoint local = bar->mapFrom(&win, start);
            const int steps = 1 + below(3);
            for (int i = 0; i < steps; ++i) {
                const QRect r = bar->rect().adjusted(-20, -20, 20, 20);
                local = bar->orientation() == Qt::Horizontal ? QPoint(r.left() + below(r.width()), local.y())
                                                             : QPoint(local.x(), r.top() + below(r.height()));
                QTest::mouseMove(hit, hit->mapFrom(bar, local));
            }
            QTest::mouseRelease(hit, Qt::LeftButton, {}, hit->mapFrom(bar, local));
            return QStringLiteral("drag %1").arg(t.name);
        });
    }
    // Keys come in through the window in front, as from the keyboard: to the control with the
    // focus, the window's own keys and the zoom.
    struct KeyChoice {
        double weight;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    const KeyChoice keys[] = {
        {0.6, Qt::Key_Return, Qt::NoModifier, "Enter"},
        {0.6, Qt::Key_Space, Qt::NoModifier, "Space"},
        {0.6, Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {0.15, Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {0.15, Qt::Key_Left, Qt::NoModifier, "Left"},
        {0.15, Qt::Key_Right, Qt::NoModifier, "Right"},
        {0.15, Qt::Key_Up, Qt::NoModifier, "Up"},
        {0.15, Qt::Key_Down, Qt::NoModifier, "Down"},
        {0.1, Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {0.08, Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {0.15, Qt::Key(Qt::Key_1 + below(5)), Qt::NoModifier, "a digit"},
        {0.1, Qt::Key_Up, Qt::AltModifier, "Alt+Up"},
        {0.25, leafDirection_ > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::AltModifier, "Alt+arrow"},
        {0.1, Qt::Key_Plus, Qt::ControlModifier, "Ctrl+plus"},
        {0.1, Qt::Key_Minus, Qt::ControlModifier, "Ctrl+minus"},
        {0.05, Qt::Key_0, Qt::ControlModifier, "Ctrl+0"},
        {0.12, Qt::Key_F, Qt::ControlModifier, "Ctrl+F"},
        {0.04, Qt::Key_F1, Qt::NoModifier, "F1"},
    };
    for (const KeyChoice& k : keys) {
        choices.emplace_back(k.weight, [&win, k] {
            const QWidget* to = win.focusWidget() ? win.focusWidget() : &win;
            const QString on = to->objectName();
            QTest::keyClick(win.windowHandle(), k.key, k.modifiers);
            return QStringLiteral("key %1 on %2").arg(QLatin1String(k.name), on);
        });
    }
    // The close box of any open window.
    for (const QString& name : atlas_->program().loadedScreens()) {
        choices.emplace_back(0.2, [this, name] {
            closedWindow_ = true;
            atlas_->program().loaded(name)->window().close();
            return QStringLiteral("close %1").arg(name);
        });
    }
    // A click anywhere.
    choices.emplace_back(0.6, [this, &win] {
        const QPoint at(below(std::max(1, win.width())), below(std::max(1, win.height())));
        clickAt(win, at);
        return QStringLiteral("click at %1,%2").arg(at.x()).arg(at.y());
    });
    // Time passes; mostly a moment, sometimes long enough for the half-second timers to tick.
    choices.emplace_back(2.0, [this] {
        const int ms = below(5) == 0 ? 150 + below(450) : 5 + below(150);
        QTest::qWait(ms);
        return QStringLiteral("wait %1 ms").arg(ms);
    });

    return choose(choices);
}

QString Driver::actInWindow(QWidget& window) {
    const bool search = &window == atlas_->searchWindow();
    Choices choices;
    auto key = [&](double weight, Qt::Key k, Qt::KeyboardModifiers mods, const char* name) {
        choices.emplace_back(weight, [&window, k, mods, name] {
            const QString title = window.windowTitle();  // the key may close it, and it goes
            QTest::keyClick(window.windowHandle(), k, mods);
            return QStringLiteral("key %1 in %2").arg(QLatin1String(name), title);
        });
    };
    key(search ? 0.5 : 2, Qt::Key_Escape, {}, "Escape");
    key(0.1, Qt::Key_Plus, Qt::ControlModifier, "Ctrl+plus");
    key(0.1, Qt::Key_Minus, Qt::ControlModifier, "Ctrl+minus");
    key(0.1, Qt::Key_F, Qt::ControlModifier, "Ctrl+F");
    if (search) {
        // Letters and digits that begin words and numbers of the atlas, so that lists narrow and
        // sometimes empty.
        const QString typed = QString(QStringLiteral("aeioucdlmnprstz0123456789 ")[below(26)]);
        choices.emplace_back(3.0, [&window, typed] {
            QTest::keyClicks(window.focusWidget() ? window.focusWidget() : &window, typed);
            return QStringLiteral("type \"%1\" in the search").arg(typed);
        });
        key(0.6, Qt::Key_Backspace, {}, "Backspace");
        key(1.0, Qt::Key_Down, {}, "Down");
        key(0.3, Qt::Key_Up, {}, "Up");
        key(0.3, Qt::Key_PageDown, {}, "PageDown");
        key(0.1, Qt::Key_PageUp, {}, "PageUp");
        key(0.15, Qt::Key_Home, {}, "Home");
        key(0.15, Qt::Key_End, {}, "End");
        key(0.3, Qt::Key_Tab, {}, "Tab");
        key(0.8, Qt::Key_Return, {}, "Enter");
        key(0.05, Qt::Key_F1, {}, "F1");
        choices.emplace_back(0.4, [this] {
            QListView& list = atlas_->searchWindow()->list();
            const QPoint at(below(std::max(1, list.viewport()->width())), below(std::max(1, list.viewport()->height())));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
            return QStringLiteral("click at %1,%2 in the search").arg(at.x()).arg(at.y());
        });
    }
    choices.emplace_back(0.3, [&window] {
        const QString title = window.windowTitle();
        window.close();
        return QStringLiteral("close %1").arg(title);
    });
    choices.emplace_back(1.0, [this] {
        const int ms = 5 + below(100);  // thumbnails are drawn meanwhile
        QTest::qWait(ms);
        return QStringLiteral("wait %1 ms").arg(ms);
    });
    return choose(choices);
}

QString Driver::choose(const Choices& choices) {
    double total = 0;
    for (const auto& c : choices)
        total += c.first;
    double pick = uniform(0, total);
    for (const auto& c : choices) {
        if (pick < c.first)
            return c.second();
        pick -= c.first;
    }
    return choices.back().second();
}

QString Driver::check(const QString& action) {
    QStringList problems;
    for (const QString& f : faults_)
        problems << f;
    faults_.clear();
    Program& p = atlas_->program();
    const auto loaded = p.loadedScreens();

    std::set<const QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.insert(w);

    if (!endCodes_.empty()) {
        const bool legal = endCodes_.size() == 1 && endCodes_.front() == 0 &&
                           (endedIn_ == "portada.salir" || endedIn_ == "indice.Label3" || (endedIn_.isEmpty() && closedWindow_));
        if (!legal)
            problems << QStringLiteral("the program ended with code %1 %2 after \"%3\"")
                            .arg(endCodes_.front())
                            .arg(endedIn_.isEmpty() ? QStringLiteral("outside any handler") : "in " + endedIn_, action);
        if (!loaded.empty())
            problems << "screens are still loaded after the end";
        if (!shown.empty())
            problems << QStringLiteral("%1 windows still show after the end").arg(shown.size());
        return problems.join("; ");
    }
    if (loaded.empty())
        problems << "no screen is loaded but the program goes on";

    int inFront = 0;
    bool cover = false;
    std::set<const QWidget*> expected;
    for (const QString& name : loaded) {
        Screen* s = p.loaded(name);
        expected.insert(&s->window());
        if (name == "portada")
            cover = true;
        else if (name != "fondo")
            ++inFront;
        if (!p.defined(name))
            problems << "unknown screen " + name;
        // Every scroll bar's Value between Min and Max.
        for (const shell::Control& c : s->design().controls) {
            if (c.kind != Kind::HScrollBar && c.kind != Kind::VScrollBar)
                continue;
            const shell::ScrollBar& b = s->scrollBar(QString::fromUtf8(c.name));
            if (b.Value() < std::min(b.Min(), b.Max()) || b.Value() > std::max(b.Min(), b.Max()))
                problems << QStringLiteral("%1.%2 = %3 outside %4 to %5").arg(name, c.name).arg(b.Value()).arg(b.Min()).arg(b.Max());
        }
    }
    if (inFront > 1)
        problems << QStringLiteral("%1 pages or index open at once (%2)").arg(inFront).arg(QStringList(loaded.begin(), loaded.end()).join(", "));
    if (cover && loaded.size() > 1)
        problems << "the cover is open beside other screens";
    // Besides the screens, the search and the list of keys, each in front of a window that shows.
    for (QWidget* extra : {static_cast<QWidget*>(atlas_->searchWindow()), static_cast<QWidget*>(atlas_->keyList())}) {
        if (!extra || !extra->isVisible())
            continue;
        expected.insert(extra);
        if (!extra->parentWidget() || !shown.count(extra->parentWidget()))
            problems << extra->windowTitle() + " shows in front of no window";
    }
    if (shown != expected)
        problems << QStringLiteral("%1 windows show for %2 loaded screens").arg(shown.size()).arg(loaded.size());

    for (const LivePageRanges& row : livePageRanges()) {
        if (!row.check)
            continue;
        const QString fault = row.check(p);
        if (!fault.isEmpty())
            problems << QStringLiteral("page %1: %2").arg(row.number).arg(fault);
    }
    return problems.join("; ");
}

Report Driver::run(int actions, bool verbose) {
    report_ = Report{};
    std::deque<QString> recent;
    const long startKb = residentKb();
    double zoom = shell::zoom();
    startRound();
    for (int i = 0; i < actions; ++i) {
        Screen* s = front();
        const QString on = s ? s->name() : QStringLiteral("-");
        ++report_.actionsOn[on];
        closedWindow_ = false;
        QElapsedTimer t;
        t.start();
        QString action = act();
        settle();
        double ms = t.nsecsElapsed() / 1e6;
        if (action.startsWith("wait "))
            ms = std::max(0.0, ms - action.mid(5).section(' ', 0, 0).toDouble());  // only the lateness counts
        if (ms > report_.longestActionMs) {
            report_.longestActionMs = ms;
            report_.longestAction = on + ": " + action;
        }
        action = on + ": " + action;
        if (verbose)
            std::fprintf(stderr, "%5d %s\n", i + 1, qPrintable(action));
        recent.push_back(action);
        if (recent.size() > 25)
            recent.pop_front();
        ++report_.actions;
        if (shell::zoom() != zoom) {
            zoom = shell::zoom();
            ++report_.zoomChanges;
        }
        const QString broken = check(action);
        if (!broken.isEmpty()) {
            report_.failure = QStringLiteral("action %1 (%2): %3").arg(i + 1).arg(action, broken);
            std::fprintf(stderr, "soak: the last actions were:\n");
            for (const QString& a : recent)
                std::fprintf(stderr, "  %s\n", qPrintable(a));
            break;
        }
        if (!endCodes_.empty()) {  // a proper end: the next round
            endRound();
            startRound();
        }
    }
    endRound();
    if (verbose)
        std::fprintf(stderr, "soak: resident memory %ld kB at the start, %ld kB at the end\n", startKb, residentKb());
    return report_;
}

}  // namespace soak
