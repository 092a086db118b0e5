#pragma once
// Design data: what a screen is made of before it is shown. A screen's design is a caption, a
// client size, a font and a table of controls; Show builds the window from it.

#include "fonts.h"
#include "units.h"

#include <QKeySequence>
#include <QString>
#include <span>
#include <vector>

namespace shell {

enum class Kind { Label, Button, PictureBox, Frame, HScrollBar, VScrollBar, Timer, Shape, Line };
enum class Align { Left, Center };

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};
struct TwipsLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Sentinel for "the default of this kind of control".
inline constexpr Colour kDefaultColour = 0xFFFFFFFF;

// One control. Fields a control kind does not use are ignored. Written with designated
// initialisers, in this order; anything left out takes the default the control model gives.
struct Control {
    Kind kind;
    const char* name;
    int index = -1;                  // element of a control array, or -1
    const char* parent = nullptr;    // container (picture box or frame); null: the screen
    TwipsRect rect{};
    TwipsLine line{};                // line controls
    const char* caption = nullptr;   // UTF-8
    QString picture{};               // name of a built-in drawing, e.g. "ilu014"
    const FontSpec* font = nullptr;  // null: the container's font
    Align align = Align::Left;
    Colour fore = kDefaultColour;
    Colour back = kDefaultColour;
    bool transparent = false;        // labels and shapes: no background
    bool border = true;              // picture boxes and frames; shapes: border line on
    Colour borderColor = kDefaultColour;
    int borderWidth = 1;
    int fillStyle = 1;               // picture boxes: 0 solid, 1 transparent
    Colour fillColor = kBlack;
    bool visible = true;
    bool hand = false;               // the hand cursor
    int tabIndex = -1;               // -1: after every explicit one, in table order
    int min = 0, max = 32767, value = 0;
    int smallChange = 1, largeChange = 1;
    int interval = 0;                // timers
    bool enabled = true;             // timers
    const char* description = nullptr;  // what a click does, for screen readers (UTF-8)
};

// A key that does what a click on a label or a button of the screen does.
struct AccessKey {
    QKeySequence key;
    const char* control;
};

struct ScreenDesign {
    QString name;
    QString caption;
    int width = 0, height = 0;        // client size in twips
    const FontSpec* font = nullptr;   // null: the toolkit's default
    Colour fore = kWindowText;
    Colour back = kWindowBackground;
    QString picture;                  // a drawing painted on the window background, at its own size
    std::vector<Control> controls;    // front to back
    std::vector<AccessKey> keys;      // keys for the whole window, besides those of focused controls
    // The screens one step away: while this one is in front, their drawings are rendered ahead
    // and kept, so that they open as fast as on a second visit.
    std::vector<QString> ahead;
    bool keepsPictures = false;       // its drawings, once rendered, are kept for the whole run
};

}  // namespace shell
