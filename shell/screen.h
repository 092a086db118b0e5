#pragma once
// A screen: one top-level window built from its design data, with its controls and handlers.
// Screens are created by Program::Show and destroyed by Program::Unload; their module variables
// live in the Program and outlive every window.

#include "controls.h"
#include "design.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <chrono>
#include <functional>

class QShortcut;

namespace shell {

class Program;

// Where a screen's window goes when the user restores it from maximized: its client area at
// `client` pixels, or smaller where that and the window manager's `frame` do not fit, with the
// frame centred in the `available` area, so that its title bar and close box are on the screen.
QRect restoredGeometry(QSize client, QMargins frame, QRect available);

class Screen : public QObject {
    Q_OBJECT
public:
    Screen(Program& program, ScreenDesign design);
    ~Screen() override;

    Program& program() const { return program_; }
    const QString& name() const { return name_; }
    const ScreenDesign& design() const { return design_; }
    bool loaded() const { return loaded_; }
    Surface& window() const { return *window_; }

    // The screen's module variables: one instance per screen name for the whole run.
    template <class T>
    T& vars();

    // Controls by name (and index, for control arrays). A missing control is a run-time error.
    PictureBox& pictureBox(const QString& name) const;
    Frame& frame(const QString& name) const;
    Button& button(const QString& name) const;
    ScrollBar& scrollBar(const QString& name) const;
    Timer& timer(const QString& name) const;
    Label& label(const QString& name, int index = -1) const;
    Shape& shape(const QString& name, int index = -1) const;
    LineControl& line(const QString& name, int index = -1) const;
    Surface& container(const QString& name) const;  // picture box or frame
    QWidget* widget(const QString& name) const;     // any windowed control, or null
    bool has(const QString& name, int index = -1) const;

    // Handlers, named after control and event in the screens' code.
    void onLoad(std::function<void()> handler) { formLoad_ = std::move(handler); }
    void onClick(const QString& control, std::function<void()> handler, int index = -1);
    void onChange(const QString& control, std::function<void()> handler);
    void onTimer(const QString& control, std::function<void()> handler);

    // Runs a handler of this screen, unless the screen has been unloaded meanwhile.
    void raise(const std::function<void()>& handler);
    // Does what a click on the control does: a visible, enabled button, or a visible label.
    void click(const QString& control);

    // Runs a label's Click handler for a click of the mouse.
    void raiseMouseClick(const std::function<void()>& handler);
    // True while a handler runs for a mouse click that came within the system's double-click
    // interval after the screen appeared: the second half of a double click aimed at the screen
    // before it. Keys never count.
    bool appearedWithinDoubleClick() const;

    // The focusable controls in tab order.
    const std::vector<QWidget*>& tabOrder() const { return tabOrder_; }

    // Paints every change of the window that is still waiting for the event loop, now, and returns
    // once the display has it; for handlers that hold the thread afterwards. No input is handled.
    void paintNow();
    // Holds the thread for a while inside a handler, as a counting wait does: what the handler drew
    // so far is on the display first; meanwhile nothing is painted and no input is handled.
    void hold(std::chrono::nanoseconds time);
    // One refresh period of the display the window is on.
    std::chrono::nanoseconds displayFrame() const;
    // While greater than zero, changes that would repaint at once wait for the next paintNow (see
    // PaintTogether).
    int paintingHeld() const { return paintHeld_; }

private:
    friend class Program;
    void build();
    void display();       // show maximized, focus the first control in tab order
    QRect restoredGeometry() const;  // this screen's design size, where the window is restored
    void fitRestoredWindow();
    void runFormLoad();
    void unloadNow();     // hide, stop the timers, no more events; the objects go at the next turn
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString key(const QString& name, int index) const;
    template <class T>
    T& find(const QHash<QString, T*>& table, const QString& name, int index) const;

    Program& program_;
    ScreenDesign design_;
    QString name_;
    bool loaded_ = false;
    bool displayed_ = false;
    bool mouseClick_ = false;
    QElapsedTimer appeared_;
    Surface* window_ = nullptr;
    std::function<void()> formLoad_;
    QHash<QString, Surface*> containers_;
    QHash<QString, PictureBox*> pictureBoxes_;
    QHash<QString, Frame*> frames_;
    QHash<QString, Button*> buttons_;
    QHash<QString, ScrollBar*> scrollBars_;
    QHash<QString, Timer*> timers_;
    QHash<QString, Label*> labels_;
    QHash<QString, Shape*> shapes_;
    QHash<QString, LineControl*> lines_;
    QHash<QString, QWidget*> widgets_;
    std::vector<QWidget*> tabOrder_;
    std::vector<QShortcut*> keys_;  // children of the window, taken out at unload
    int paintHeld_ = 0;
    friend class PaintTogether;
};

// The changes a handler makes while one of these lives reach the display as one paint, when it
// goes: e.g. a picture box's new background and a shape's new border, which would otherwise show
// one after the other.
class PaintTogether {
public:
    explicit PaintTogether(Screen& screen) : screen_(screen) { ++screen_.paintHeld_; }
    ~PaintTogether() {
        --screen_.paintHeld_;
        screen_.paintNow();
    }
    PaintTogether(const PaintTogether&) = delete;
    PaintTogether& operator=(const PaintTogether&) = delete;

private:
    Screen& screen_;
};

}  // namespace shell


// Screen::vars<T>() is defined with Program, which holds the variables.
#include "program.h"
