#pragma once
// The windowed controls: picture boxes (with immediate drawing), frames, push buttons, scroll bars,
// and timers. Labels, shapes and lines are in surface.h.

#include "surface.h"

#include <QPointF>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

namespace shell {

// One drawing operation as the screen code asked for it, in the box's user coordinates.
// Recorded only when the program is told to (tests read them).
struct DrawOp {
    enum Type { Cls, Line, Box, FilledBox, Point, Scale };
    Type type;
    QPointF a, b;          // Line/Box: the two points; Point: a; Scale: the two corners
    Colour colour = 0;     // the colour actually used
    int width = 1;         // DrawWidth at the time
    bool filled = false;   // Box: the inside was filled with FillColor
    Colour fill = 0;
    bool operator==(const DrawOp&) const = default;
};

class PictureBox : public Surface {
    Q_OBJECT
public:
    PictureBox(Screen& screen, QWidget* parent, const Control& design);

    const QString& name() const { return name_; }

    // Drawing, in the current coordinate system (twips until Scale).
    void Cls();
    void Line(QPointF p1, QPointF p2, std::optional<Colour> colour = std::nullopt);
    void LineB(QPointF p1, QPointF p2, std::optional<Colour> colour = std::nullopt);
    void LineBF(QPointF p1, QPointF p2, std::optional<Colour> colour = std::nullopt);
    void PSet(QPointF p, std::optional<Colour> colour = std::nullopt);
    void Scale(QPointF topLeft, QPointF bottomRight);
    void setDrawWidth(std::int16_t w);
    std::int16_t drawWidth() const { return drawWidth_; }
    void setFillColor(Colour c) { fillColor_ = c; }
    void setFillStyle(int s) { fillStyle_ = s; }
    Colour fillColor() const { return fillColor_; }
    int fillStyle() const { return fillStyle_; }
    void setBackColor(Colour c) override;  // erases the drawings and repaints at once
    QPointF currentPoint() const { return current_; }
    // Shows a placeable metafile handed as bytes, stretched over the inner area. Bytes that
    // cannot be read leave the box without a picture.
    void setPictureBytes(QByteArrayView bytes);
    // Paints what was drawn now, even while a handler keeps the event loop busy.
    void flush();

    // Position in the container's twips.
    float Left() const;
    float Top() const;
    void setLeft(float twips);
    void setTop(float twips);
    void Move(float left) { setLeft(left); }

    // Maps a point of the current coordinate system to device pixels of the drawing layer.
    QPointF toDevice(QPointF user) const;
    const QImage& layer() const { return layer_; }
    // The picture and drawings as they look now, at device resolution.
    QImage grabInner();

    const std::vector<DrawOp>& drawLog() const { return log_; }
    void clearDrawLog() { log_.clear(); }

    // Many dots in a row (the spirals set thousands per tick): each PSet sets exactly the pixels and
    // records exactly what the box's own PSet would, in the order they come, so a dot erased after
    // others were set bites into them as it would; only the work around each dot (the mapping to
    // pixels, the colour, the request to repaint) is done once, and the box repaints once, after
    // the last. DrawWidth and Scale are taken as they are when the batch starts; nothing else draws
    // on the box while it lives.
    class Dots {
    public:
        explicit Dots(PictureBox& box);
        ~Dots();
        Dots(const Dots&) = delete;
        Dots& operator=(const Dots&) = delete;
        void PSet(QPointF p, Colour colour);

    private:
        QRgb pixelOf(Colour colour);

        PictureBox& box_;
        QRgb* bits_;
        qsizetype stride_;  // pixels per line
        QSize size_;
        bool fast_;        // wide dots: set into the pixels here; otherwise each goes through PSet
        bool recording_;
        int width_;
        QPointF origin_;   // Scale's top-left corner, in user units
        QPointF factor_;   // device pixels per user unit
        struct Known {
            Colour colour = 0;
            QRgb pixel = 0;
            bool set = false;
        };
        Known known_[2];  // the colours met last, the latest first
        bool any_ = false;
        QPointF last_;
    };

protected:
    void paintDrawings(QPainter&) override;

private:
    QImage& ensureLayer();
    void record(DrawOp op);
    void drawBox(QPointF p1, QPointF p2, const QColor& edge, const QBrush& inside);
    QColor colourOf(std::optional<Colour> c) const;

    QString name_;
    QImage layer_;
    double sx_ = 0, sy_ = 0, sw_ = 0, sh_ = 0;  // Scale: left, top, width, height (user units)
    bool scaled_ = false;
    std::int16_t drawWidth_ = 1;
    Colour fillColor_;
    int fillStyle_;
    QPointF current_;
    std::vector<DrawOp> log_;
};

class Frame : public Surface {
    Q_OBJECT
public:
    Frame(Screen& screen, QWidget* parent, const Control& design);
};

class Button : public QPushButton {
    Q_OBJECT
public:
    Button(Screen& screen, QWidget* parent, const Control& design);
    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
};

// One frame of the primary display in whole milliseconds, rounded up (17 at 60 Hz); 60 Hz where the
// display does not tell.
int frameMilliseconds();

// Value lies between Min and Max, either of which may be the larger; the left (top) end stands
// for Min. Change comes once per click or key press and once at the end of a drag. The arrow keys
// act like the arrows: Left and Up step toward the left (top) end, Right and Down toward the other,
// whatever the orientation. The bar has no context menu.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(Screen& screen, QWidget* parent, const Control& design);
    std::int16_t Value() const;
    int Min() const { return min_; }
    int Max() const { return max_; }
    void setValue16(int v);  // moves the thumb as a user would (raises Change when it moves)
    std::function<void()> onChange;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int min_, max_;
};

// A timer ticks every Interval milliseconds, except that an interval shorter than one frame of the
// display ticks once a frame: nothing it draws could be seen any sooner. Ticks that fall due while a
// handler runs are merged into one.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(Screen& screen, const Control& design);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);  // true starts a fresh interval
    int Interval() const { return interval_; }
    void setInterval(int ms);
    // The period the timer really ticks at, in milliseconds.
    int period() const;
    void stop();  // for Unload
    std::function<void()> onTimer;

private:
    QTimer timer_;
    int interval_;
    bool enabled_;
};

}  // namespace shell
