#include "surface.h"

#include "program.h"
#include "metafile/wmf.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace shell {

namespace {
Colour orDefault(Colour c, Colour fallback) {
    return c == kDefaultColour ? fallback : c;
}
}  // namespace

// ---- Items ----

Item::Item(Surface& owner, const Control& d)
    : owner_(owner), name_(QString::fromUtf8(d.name)), index_(d.index), visible_(d.visible) {}

void Item::setVisible(bool v) {
    if (v == visible_)
        return;
    visible_ = v;
    repaint();
}

void Item::repaint() const {
    owner_.drawn();
}

Label::Label(Surface& owner, const Control& d, const QFont& font)
    : Item(owner, d),
      caption_(QString::fromUtf8(d.caption ? d.caption : "")),
      rect_(toPixels(QRect(d.rect.left, d.rect.top, d.rect.width, d.rect.height)).translated(owner.innerOrigin())),
      font_(font),
      fore_(orDefault(d.fore, kWindowText)),
      back_(orDefault(d.back, kWindowBackground)),
      transparent_(d.transparent),
      align_(d.align),
      hand_(d.hand),
      description_(QString::fromUtf8(d.description ? d.description : "")) {}

QRect Label::textRect() const {
    // A control in front that covers the label's right end from top to bottom would hide the ends of
    // its lines: the words wrap inside the part that shows.
    QRect shown = rect_;
    for (const QObject* child : owner_.children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisibleTo(&owner_))
            continue;
        const QRect g = w->geometry();
        if (g.left() > shown.left() && g.left() <= shown.right() && g.right() >= shown.right() && g.top() <= shown.top() &&
            g.bottom() >= shown.bottom())
            shown.setRight(g.left() - 1);
    }
    return shown;
}

void Label::paint(QPainter& p) const {
    if (!transparent_)
        p.fillRect(rect_, toQColor(back_));
    p.setPen(toQColor(fore_));
    const int h = align_ == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    drawTextAsDesigned(p, textRect(), h | Qt::AlignTop | Qt::TextWordWrap, caption_, font_);
}

Shape::Shape(Surface& owner, const Control& d)
    : Item(owner, d),
      rect_(toPixels(QRect(d.rect.left, d.rect.top, d.rect.width, d.rect.height)).translated(owner.innerOrigin())),
      back_(orDefault(d.back, kWindowBackground)),
      border_(orDefault(d.borderColor, kWindowText)),
      opaque_(!d.transparent && d.back != kDefaultColour),
      borderOn_(d.border),
      borderWidth_(std::max(1, d.borderWidth)) {}

void Shape::paint(QPainter& p) const {
    if (opaque_)
        p.fillRect(rect_, toQColor(back_));
    if (borderOn_) {
        // The border lies inside the shape's rectangle, whatever its width.
        const int w = zoomedPixels(borderWidth_);
        const QColor c = toQColor(border_);
        p.fillRect(QRect(rect_.left(), rect_.top(), rect_.width(), w), c);
        p.fillRect(QRect(rect_.left(), rect_.bottom() - w + 1, rect_.width(), w), c);
        p.fillRect(QRect(rect_.left(), rect_.top(), w, rect_.height()), c);
        p.fillRect(QRect(rect_.right() - w + 1, rect_.top(), w, rect_.height()), c);
    }
}

void Shape::setBackColor(Colour c) {
    back_ = c;
    opaque_ = true;
    repaint();
}

void Shape::setBorderColor(Colour c) {
    border_ = c;
    repaint();
}

LineControl::LineControl(Surface& owner, const Control& d)
    : Item(owner, d),
      x1_(float(d.line.x1)), y1_(float(d.line.y1)), x2_(float(d.line.x2)), y2_(float(d.line.y2)),
      colour_(orDefault(d.borderColor, kWindowText)),
      width_(std::max(1, d.borderWidth)) {}

void LineControl::paint(QPainter& p) const {
    const QPoint o = owner_.innerOrigin();
    const int c1 = pixelAt(x1_), r1 = pixelAt(y1_), c2 = pixelAt(x2_), r2 = pixelAt(y2_);
    const QColor colour = toQColor(colour_);
    const bool horizontal = r1 == r2, vertical = c1 == c2;
    p.save();
    if (horizontal || vertical) {
        // Whole atlas pixels, both ends included, `width_` of them across the line: at any zoom the
        // very area a page drawing's shape over the same pixels covers, soft where its edges fall
        // inside a pixel just as the drawing's are.
        QRect r(QPoint(std::min(c1, c2), std::min(r1, r2)), QPoint(std::max(c1, c2), std::max(r1, r2)));
        const int before = width_ / 2, after = width_ - 1 - before;
        if (horizontal)
            r.adjust(0, -before, 0, after);
        if (vertical)
            r.adjust(-before, 0, after, 0);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillRect(atlasPixels(r).translated(o), colour);
    } else {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(colour, zoomedPixels(width_), Qt::SolidLine, Qt::FlatCap));
        const auto centre = [o](int column, int row) { return QPointF(o) + atlasPixels(QRect(column, row, 1, 1)).center(); };
        p.drawLine(centre(c1, r1), centre(c2, r2));
    }
    p.restore();
}

void LineControl::setX1(float v) { x1_ = v; repaint(); }
void LineControl::setY1(float v) { y1_ = v; repaint(); }
void LineControl::setX2(float v) { x2_ = v; repaint(); }
void LineControl::setY2(float v) { y2_ = v; repaint(); }

// ---- Surface ----

Surface::Surface(Screen& screen, QWidget* parent, bool border) : QWidget(parent), screen_(&screen), border_(border) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

Surface::~Surface() = default;

namespace {
// Holds what an unloaded window contained until the event loop comes round again, so that a
// handler that unloaded its own screen can still finish with its controls.
class Remains : public QWidget {
public:
    std::vector<std::unique_ptr<Item>> items;
};
}  // namespace

void Surface::retire() {
    auto* remains = new Remains;
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            w->setParent(remains);
    remains->items = std::move(items_);
    items_.clear();
    remains->deleteLater();
    pressed_ = nullptr;
    setPicture({});
    unsetCursor();
}

void Surface::rebind(Screen& screen) {
    screen_ = &screen;
    back_ = kWindowBackground;
    fore_ = kWindowText;
    setFont(QFont());
}

void Surface::drawn() {
    update();
    screen_->program().drawn(*screen_);
}

namespace {
int borderPixels(bool border) {
    return border ? zoomedPixels(1) : 0;  // a flat one-pixel line
}
}  // namespace

QRect Surface::innerRect() const {
    const int b = borderPixels(border_);
    return rect().adjusted(b, b, -b, -b);
}

QSize Surface::innerSize(QSize outer, bool border) {
    const int b = borderPixels(border);
    return outer - QSize(2 * b, 2 * b);
}

double Surface::innerWidthTwips() const {
    return toTwips(innerRect().width());
}

double Surface::innerHeightTwips() const {
    return toTwips(innerRect().height());
}

void Surface::setBackColor(Colour c) {
    back_ = c;
    update();
}

void Surface::setPicture(PictureRef picture, bool stretch) {
    picture_ = std::move(picture);
    stretch_ = stretch;
    rendered_ = QImage();
    update();
}

const QImage& Surface::renderedPicture() {
    if (!picture_.document)
        return rendered_;
    const qreal dpr = devicePixelRatioF();
    const QSize device = pictureSize(*picture_.document, innerRect().size(), stretch_, dpr);
    if (rendered_.isNull() || rendered_.size() != device)
        rendered_ = screen_->program().pictures().rendered(picture_, device, dpr);
    return rendered_;
}

void Surface::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setClipRegion(e->region());
    const QRect inner = innerRect();
    if (border_) {
        p.fillRect(rect(), toQColor(kWindowText));
    }
    p.fillRect(inner, toQColor(back_));
    if (picture_.document && vectorPicture_) {
        // Saved or printed: the drawing replayed at the output's own resolution, in its own
        // coordinates, so that text is laid out at the size it is printed.
        p.save();
        p.setClipRect(inner, Qt::IntersectClip);
        QRectF target(inner.topLeft(), QSizeF(pictureSize(*picture_.document, inner.size(), stretch_, 1)));
        const QTransform toOutput = p.deviceTransform();  // includes the scale of the output
        if (toOutput.type() <= QTransform::TxScale) {
            target = toOutput.mapRect(target);
            p.setWorldTransform(toOutput.inverted() * p.worldTransform());
        }
        wmf::render(*picture_.document, p, target);
        p.restore();
    } else if (picture_.document) {
        const QImage& img = renderedPicture();
        p.drawImage(inner.topLeft(), img);
    }
    p.save();
    p.setClipRect(inner, Qt::IntersectClip);
    paintDrawings(p);
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if ((*it)->visible())
            (*it)->paint(p);
    p.restore();
}

Label* Surface::labelAt(QPoint pt) const {
    for (const auto& item : items_)
        if (item->visible() && item->contains(pt))
            if (auto* l = dynamic_cast<Label*>(item.get()))
                return l;
    return nullptr;
}

void Surface::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton ? labelAt(e->position().toPoint()) : nullptr;
    QWidget::mousePressEvent(e);
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
    Label* l = pressed_;
    pressed_ = nullptr;
    if (l && e->button() == Qt::LeftButton && labelAt(e->position().toPoint()) == l && l->onClick)
        screen_->raiseMouseClick(l->onClick);  // may unload this very screen
}

void Surface::cursorFor(QPoint pt) {
    // A label lies beneath the child windows: where one of them is, the label does not show.
    const Label* l = childAt(pt) ? nullptr : labelAt(pt);
    if (l && l->hand())
        setCursor(screen_->program().handCursor());
    else
        unsetCursor();
}

void Surface::updateCursor() {
    const QPoint pt = mapFromGlobal(QCursor::pos());
    if (rect().contains(pt))
        cursorFor(pt);
    else
        unsetCursor();
}

void Surface::mouseMoveEvent(QMouseEvent* e) {
    cursorFor(e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

void Surface::enterEvent(QEnterEvent* e) {
    cursorFor(e->position().toPoint());
    QWidget::enterEvent(e);
}

void Surface::leaveEvent(QEvent* e) {
    unsetCursor();
    QWidget::leaveEvent(e);
}

}  // namespace shell
