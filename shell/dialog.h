#pragma once
// A window of the atlas that is not a screen: the search and the list of keys. It opens in front
// of the window it was called from and keeps the screens from input while it is open, is laid out
// in twips at the atlas's zoom (and again when the zoom changes), closes with Escape or its close
// box and is deleted when it closes. The zoom keys and the atlas's own keys work in it as on a
// screen.

#include <QDialog>

namespace shell {

class Program;

class Dialog : public QDialog {
    Q_OBJECT
public:
    // `over`: the window it opens in front of. `width` and `height`: its client size in twips.
    Dialog(Program& program, QWidget* over, const QString& title, int width, int height);

    // Shows it, centred over the window it was called from and within the available area.
    void present();

protected:
    // Sets fonts and sizes for the current zoom; called before the window first shows and after
    // every change of the zoom.
    virtual void applyZoom() = 0;
    Program& program() const { return program_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followZoom();
    void place();

    Program& program_;
    int width_, height_;
    double laidOutAt_ = 0;
};

}  // namespace shell
