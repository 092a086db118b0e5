#pragma once
// The program: which screens exist, which are loaded, the module variables of each, and the one
// place where handlers run (so that a run-time error ends the program the same way everywhere).

#include "key_repeats.h"
#include "pictures.h"
#include "screen.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QTranslator>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace shell {

class Program {
public:
    using DesignFn = std::function<ScreenDesign()>;
    using WireFn = std::function<void(Screen&)>;  // adds handlers (and may adjust controls)

    explicit Program(PictureStore::Loader drawings = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void define(const QString& name, DesignFn design, WireFn wire = {});
    bool defined(const QString& name) const { return definitions_.count(name) != 0; }

    // Show: create the screen if it is not loaded (design, Form_Load), display it maximized.
    Screen& Show(const QString& name);
    // Unload: destroy the window and its controls at once. Nothing happens if it is not loaded.
    void Unload(const QString& name);
    // End the program: every window goes, no further event runs.
    void End(int exitCode = 0);
    // A modal message box with one OK button; returns when the user closes it.
    void MsgBox(const QString& text, const QString& title);

    Screen* loaded(const QString& name) const;
    std::vector<QString> loadedScreens() const;
    bool ended() const { return ended_; }
    int exitCode() const { return exitCode_; }

    template <class T>
    T& vars(const QString& screen);

    // Sets the zoom of the whole atlas (a step of zoomSteps()) and opens every screen that has
    // controls again, as a new visit would; refused while a handler runs.
    void setZoom(double z);
    // The largest zoom at which every screen still fits the display's available area.
    double largestZoom();
    // The part of the display that windows may take (without the desktop's panels).
    QRect availableArea() const;
    // Watches the zoom keys and the wheel; every screen's window hands its input to it first.
    QObject* zoomKeys() const { return zoomKeys_.get(); }
    // Whether the key press being handled is the auto-repeat of a held key.
    const KeyRepeats& keyRepeats() const { return keyRepeats_; }

    // Keys that work on every screen besides the zoom keys (the search, the list of keys). The
    // action learns the screen whose window had the key, or null for another window of the atlas.
    using KeyAction = std::function<void(Screen* from)>;
    void addKey(QKeyCombination key, KeyAction action);
    // Runs the action of a key pressed in `window` (a screen's or another window of the atlas);
    // false when it is none of those keys. A held key acts once; no key acts while a handler runs.
    bool globalKey(QObject* window, const QKeyEvent& key);

    // Runs one handler; errors inside it end the program after a message box.
    void dispatch(const std::function<void()>& handler);
    // A drawing operation or a property that shows at once changed `screen` while a handler runs.
    // What a handler draws is painted when it ends, once; a handler that runs longer than a frame
    // of the display has its drawing painted as it goes, at most once a frame.
    void drawn(Screen& screen);
    void closedByUser(Screen& screen);

    PictureStore& pictures() { return pictures_; }
    // The built-in drawings a screen's design shows, at the sizes its windows would give them now.
    std::vector<PictureUse> picturesOf(const QString& screen, qreal devicePixelRatio);

    // A screen unloaded by a handler leaves its emptied window on the screen until the handler
    // ends; a screen the same handler shows next takes it over, so that a page turn neither unmaps
    // nor maps a window (a window manager would have to manage it anew, and may lose its maximized
    // state) and makes no new backing store. A window not taken is hidden when the handler ends.
    Surface* takeSpareWindow();
    void keepSpareWindow(Surface* window);
    void displayed(Surface* window) { lastDisplayed_ = window; }
    const QCursor& handCursor();
    const QIcon& icon();

    // Seams for tests and tools.
    struct Hooks {
        std::function<void(int exitCode)> end;                                      // default: leave the event loop
        std::function<void(const QString& text, const QString& title)> messageBox;  // default: a real box
        std::function<void(Screen&)> displayed;                                     // after a screen is shown
        std::function<QRect()> availableArea;  // default: the primary screen's available geometry
        std::function<void(Screen&)> painted;                                       // after Screen::paintNow
    };
    Hooks hooks;
    bool recordDrawing = false;  // picture boxes keep a log of their drawing operations
    bool showWindows = true;     // false: screens are built but never mapped (benchmarks)

private:
    void endIfNothingLoaded();
    void hideSpareWindow();
    // After a screen is shown, once the event loop is idle: forgets the drawings that are no longer
    // around the reader and renders ahead those of the screens one step away, one per turn of the
    // loop.
    void schedulePictures();
    void keepPicturesAround();

    struct Definition {
        DesignFn design;
        WireFn wire;
    };
    std::map<QString, Definition> definitions_;
    std::map<QString, Screen*> loaded_;
    std::map<QString, std::any> vars_;
    QPointer<Surface> spareWindow_;    // unloaded during the running handler, still on the screen
    QPointer<Surface> lastDisplayed_;  // the window in front
    PictureStore pictures_;
    QObject idle_;  // the context of the idle work on pictures: it goes with the program
    bool picturesScheduled_ = false;
    std::vector<QString> keepingPictures_;  // the screens that keep their drawings, among
    std::size_t keepingPicturesOf_ = 0;     // so many definitions
    QTranslator toolkitSpanish_;  // the toolkit's own texts (the message box's button) in Spanish
    std::unique_ptr<QCursor> hand_;
    std::unique_ptr<QIcon> icon_;
    std::unique_ptr<QObject> zoomKeys_;
    std::vector<std::pair<QKeyCombination, KeyAction>> keys_;
    KeyRepeats keyRepeats_;
    QSize largestDesign_;
    int depth_ = 0;
    QElapsedTimer handlerClock_;  // since the outermost running handler started
    qint64 paintedAt_ = 0;        // on that clock, when its drawing was last painted
    int drawnUnchecked_ = 0;
    bool ended_ = false;
    int exitCode_ = 0;
};

template <class T>
T& Program::vars(const QString& screen) {
    std::any& slot = vars_[screen];
    if (!slot.has_value())
        slot = std::make_shared<T>();
    return *std::any_cast<std::shared_ptr<T>&>(slot);
}

}  // namespace shell

template <class T>
T& shell::Screen::vars() {
    return program_.vars<T>(name_);
}
