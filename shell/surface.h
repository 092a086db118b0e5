#pragma once
// Surface: the client area of a screen, a picture box or a frame. It paints, from back to front,
// its background colour, its picture (a metafile stretched over the inner area), what the drawing
// operations left on it (picture boxes only), and its labels, shapes and lines; its child windows
// (buttons, scroll bars, other picture boxes and frames) lie in front of all that.

#include "design.h"
#include "pictures.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace shell {

class Screen;
class Surface;

// Labels, shapes and lines: painted by their container, never windows of their own.
class Item {
public:
    Item(Surface& owner, const Control& design);
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    const QString& name() const { return name_; }
    int index() const { return index_; }
    bool visible() const { return visible_; }
    void setVisible(bool v);
    virtual void paint(QPainter& p) const = 0;
    virtual bool contains(QPoint) const { return false; }

protected:
    void repaint() const;
    Surface& owner_;

private:
    QString name_;
    int index_;
    bool visible_;
};

class Label : public Item {
public:
    Label(Surface& owner, const Control& design, const QFont& font);
    void paint(QPainter& p) const override;
    bool contains(QPoint pt) const override { return rect_.contains(pt); }
    QString caption() const { return caption_; }
    QRect rect() const { return rect_; }
    // Where the caption is laid out: the rectangle, less a part that a control in front hides.
    QRect textRect() const;
    bool hand() const { return hand_; }
    QString description() const { return description_; }
    std::function<void()> onClick;

private:
    QString caption_;
    QRect rect_;
    QFont font_;
    Colour fore_, back_;
    bool transparent_;
    Align align_;
    bool hand_;
    QString description_;
};

class Shape : public Item {
public:
    Shape(Surface& owner, const Control& design);
    void paint(QPainter& p) const override;
    Colour backColor() const { return back_; }
    Colour borderColor() const { return border_; }
    void setBackColor(Colour c);
    void setBorderColor(Colour c);

private:
    QRect rect_;
    Colour back_, border_;
    bool opaque_, borderOn_;
    int borderWidth_;
};

class LineControl : public Item {
public:
    LineControl(Surface& owner, const Control& design);
    void paint(QPainter& p) const override;
    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);

private:
    float x1_, y1_, x2_, y2_;  // twips in the container
    Colour colour_;
    int width_;
};

class Surface : public QWidget {
    Q_OBJECT
public:
    Surface(Screen& screen, QWidget* parent, bool border);
    ~Surface() override;

    Screen& screen() const { return *screen_; }
    // A screen's window is kept, empty and hidden, when its screen is unloaded, and handed to the
    // next screen that is shown: the native window and its backing store are not made again.
    void retire();                      // takes out the controls; they go at the next turn of the loop
    void rebind(Screen& screen);        // the next screen's window, cleared
    // Inner (client) area in widget pixels; children and drawings are placed relative to it.
    QRect innerRect() const;
    // The inner size of a picture box or frame `outer` pixels large, with or without its border.
    static QSize innerSize(QSize outer, bool border);
    QPoint innerOrigin() const { return innerRect().topLeft(); }
    // The inner area's size in twips.
    double innerWidthTwips() const;
    double innerHeightTwips() const;

    Colour backColor() const { return back_; }
    Colour foreColor() const { return fore_; }
    virtual void setBackColor(Colour c);
    void setForeColor(Colour c) { fore_ = c; }

    // The picture: stretched over the inner area (or, for a window, drawn at its own size).
    void setPicture(PictureRef picture, bool stretch = true);
    bool hasPicture() const { return bool(picture_.document); }
    // While a page is saved or printed, its picture is replayed as vectors at the output's own
    // resolution instead of drawn from the image kept for the display.
    void setVectorPicture(bool on) { vectorPicture_ = on; }

    // The hand over a label that has it, where the pointer rests now (it may not have moved since
    // this surface appeared under it).
    void updateCursor();

    // A change that shows at once (a drawing operation, a shape's colour, a line's end): painted
    // when the running handler ends, or as it goes if it runs for longer than a frame.
    void drawn();

    void addItem(std::unique_ptr<Item> item) { items_.push_back(std::move(item)); }
    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    virtual void paintDrawings(QPainter&) {}

    const QImage& renderedPicture();

private:
    Label* labelAt(QPoint pt) const;
    void cursorFor(QPoint pt);

    Screen* screen_;
    bool border_;
    Colour back_ = kWindowBackground;
    Colour fore_ = kWindowText;
    PictureRef picture_;
    bool stretch_ = true;
    bool vectorPicture_ = false;
    QImage rendered_;
    std::vector<std::unique_ptr<Item>> items_;
    Label* pressed_ = nullptr;
};

}  // namespace shell
