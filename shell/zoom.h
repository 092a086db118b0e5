#pragma once
// The zoom of the whole atlas, from the keyboard and the mouse wheel: Ctrl and plus (or =),
// Ctrl and minus, Ctrl and 0, Ctrl with the wheel, on any screen.

#include <QObject>
#include <QSize>
#include <span>

namespace shell {

class Program;

// The zooms the atlas offers, smallest first.
std::span<const double> zoomSteps();
// The next step up or down from `current`, never above `largest`; `current` when there is none.
double zoomIn(double current, double largest);
double zoomOut(double current);
// The largest step at which a client area of `design` twips, plus `frame` pixels of window
// decorations, fits into `available` pixels (at 100 % at least).
double largestZoom(QSize designTwips, QSize frame, QSize available);

// Watches the key presses and wheel turns that reach a window of the atlas for the zoom keys, and
// for the keys the atlas adds on every screen (Program::addKey).
class ZoomKeys : public QObject {
public:
    explicit ZoomKeys(Program& program);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Program& program_;
    int wheel_ = 0;  // eighths of a degree not yet turned into a step
};

}  // namespace shell
