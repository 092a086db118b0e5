#include "controls.h"

#include "program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ESPEJISMAR_X86_VECTORS 1
#include <immintrin.h>
#endif

namespace shell {

namespace {
Colour orDefault(Colour c, Colour fallback) {
    return c == kDefaultColour ? fallback : c;
}
}  // namespace

// ---- PictureBox ----

PictureBox::PictureBox(Screen& screen, QWidget* parent, const Control& d)
    : Surface(screen, parent, d.border), name_(QString::fromUtf8(d.name)), fillColor_(d.fillColor), fillStyle_(d.fillStyle) {
    Surface::setBackColor(orDefault(d.back, kWindowBackground));
    setForeColor(orDefault(d.fore, kWindowText));
    setFocusPolicy(Qt::StrongFocus);
}

QImage& PictureBox::ensureLayer() {
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(innerRect().size()) * dpr).toSize();
    if (layer_.size() != device) {
        layer_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
        layer_.fill(Qt::transparent);
    }
    return layer_;
}

namespace {
// Immediate drawing is aliased: one device pixel per drawing pixel, so that drawing the same
// figure again in the background colour erases it completely.
struct LayerPainter : QPainter {
    explicit LayerPainter(QImage& img) : QPainter(&img) { setRenderHint(QPainter::Antialiasing, false); }
};

// A round dot `width` pixels across, set straight into the layer: every pixel whose centre lies
// inside the circle. No painter is made for it; the spirals of the motion pages set thousands of
// dots per tick. Drawing the same dot again in another colour covers exactly the same pixels.
void setDot(QRgb* bits, qsizetype stride, QSize size, QPointF at, QRgb pixel, int width) {
    const double r = width / 2.0, r2 = r * r;
    const double left = at.x() - r, right = at.x() + r, top = at.y() - r, bottom = at.y() + r;
    if (!(right > 0 && bottom > 0 && left < size.width() && top < size.height()))
        return;  // wholly outside (or not a number): no pixel's centre can lie inside
    // From here the edges lie within a dot's width of the layer, well inside int's range.
    const auto floorInt = [](double v) { const int t = int(v); return t > v ? t - 1 : t; };
    const auto ceilInt = [](double v) { const int t = int(v); return t < v ? t + 1 : t; };
    const int x0 = std::max(0, floorInt(left)), x1 = std::min(size.width() - 1, ceilInt(right));
    const int y0 = std::max(0, floorInt(top)), y1 = std::min(size.height() - 1, ceilInt(bottom));
    // The squared distances of the columns' centres, once per dot; a column that is a radius away
    // or more on its own holds no pixel of the dot.
    constexpr int kColumns = 24;
    double dx2[kColumns];
    const bool table = x1 - x0 + 1 <= kColumns;
    if (table) {
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - at.x();
            dx2[x - x0] = dx * dx;
        }
        int lo = 0, hi = x1 - x0;
        while (lo <= hi && dx2[lo] >= r2)
            ++lo;
        while (hi >= lo && dx2[hi] >= r2)
            --hi;
        for (int y = y0; y <= y1; ++y) {
            const double dy = y + 0.5 - at.y(), dy2 = dy * dy;
            QRgb* line = bits + y * stride + x0;
            for (int i = lo; i <= hi; ++i) {
                // Without a branch: which pixels of a dot are in depends on where it falls.
                const QRgb in = QRgb(0) - QRgb(dx2[i] + dy2 < r2);
                line[i] ^= (line[i] ^ pixel) & in;
            }
        }
        return;
    }
    for (int y = y0; y <= y1; ++y) {
        const double dy = y + 0.5 - at.y(), dy2 = dy * dy;
        QRgb* line = bits + y * stride;
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - at.x();
            if (dx * dx + dy2 < r2)
                line[x] = pixel;
        }
    }
}

void setDot(QImage& img, QPointF at, const QColor& c, int width) {
    // Opaque: premultiplied and plain are the same.
    setDot(reinterpret_cast<QRgb*>(img.bits()), img.bytesPerLine() / 4, img.size(), at, c.rgba(), width);
}

#ifdef ESPEJISMAR_X86_VECTORS
__attribute__((target("avx"))) void zeroUpperAvx() {
    _mm256_zeroupper();
}
#endif

// Code that ran before on this thread (somewhere in the libraries) can leave the upper halves of the
// AVX registers in use, and until they are cleared every switch between the older vector
// instructions and the newer ones stalls: at each call of the maths library's sine and cosine, say,
// which the spirals make thousands of times a tick (it made them ten times slower).
void clearUpperVectors() {
#ifdef ESPEJISMAR_X86_VECTORS
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        zeroUpperAvx();
#endif
}

// A point: one pixel, or a filled round dot `width` pixels across.
void paintDot(QPainter& p, QPointF at, const QColor& c, int width) {
    if (width <= 1) {
        p.setPen(QPen(c, 1));
        p.drawPoint(at);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(at, width / 2.0, width / 2.0);
    }
}
}  // namespace

QPointF PictureBox::toDevice(QPointF u) const {
    const qreal dpr = devicePixelRatioF();
    const QSizeF inner = QSizeF(innerRect().size()) * dpr;
    if (!scaled_)  // in twips: on the centre of the atlas pixel the point lies in, as line controls
        return atlasPixels(QRect(pixelAt(u.x()), pixelAt(u.y()), 1, 1)).center() * dpr;
    return QPointF((u.x() - sx_) * (inner.width() / sw_), (u.y() - sy_) * (inner.height() / sh_));
}

QColor PictureBox::colourOf(std::optional<Colour> c) const {
    return toQColor(c.value_or(foreColor()));
}

void PictureBox::record(DrawOp op) {
    if (screen().program().recordDrawing)
        log_.push_back(op);
}

void PictureBox::Cls() {
    if (!layer_.isNull())
        layer_.fill(Qt::transparent);
    current_ = QPointF(0, 0);
    record({DrawOp::Cls, {}, {}});
    drawn();
}

void PictureBox::Line(QPointF p1, QPointF p2, std::optional<Colour> colour) {
    // Points arrive as single-precision numbers and are never rounded before the painter.
    p1 = QPointF(float(p1.x()), float(p1.y()));
    p2 = QPointF(float(p2.x()), float(p2.y()));
    const QColor c = colourOf(colour);
    record({DrawOp::Line, p1, p2, colour.value_or(foreColor()), drawWidth_});
    QImage& img = ensureLayer();
    {
        LayerPainter p(img);
        const QPointF a = toDevice(p1), b = toDevice(p2);
        const int w = zoomedPixels(int(drawWidth_));
        if (a == b && w > 1 && c.alpha() == 255) {
            p.end();
            setDot(img, a, c, w);  // the same dot as PSet makes
        } else if (a == b) {
            paintDot(p, a, c, w);
        } else {
            p.setPen(QPen(c, w, Qt::SolidLine, w > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
            p.drawLine(a, b);
        }
    }
    current_ = p2;
    drawn();
}

void PictureBox::drawBox(QPointF p1, QPointF p2, const QColor& edge, const QBrush& inside) {
    QImage& img = ensureLayer();
    {
        LayerPainter p(img);
        const QRectF r = QRectF(toDevice(p1), toDevice(p2)).normalized();
        p.setPen(QPen(edge, zoomedPixels(int(drawWidth_)), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(inside);
        p.drawRect(r);
    }
    current_ = p2;
    drawn();
}

void PictureBox::LineB(QPointF p1, QPointF p2, std::optional<Colour> colour) {
    p1 = QPointF(float(p1.x()), float(p1.y()));
    p2 = QPointF(float(p2.x()), float(p2.y()));
    const bool filled = fillStyle_ == 0;
    DrawOp op{DrawOp::Box, p1, p2, colour.value_or(foreColor()), drawWidth_, filled, fillColor_};
    record(op);
    drawBox(p1, p2, colourOf(colour), filled ? QBrush(toQColor(fillColor_)) : QBrush(Qt::NoBrush));
}

void PictureBox::LineBF(QPointF p1, QPointF p2, std::optional<Colour> colour) {
    p1 = QPointF(float(p1.x()), float(p1.y()));
    p2 = QPointF(float(p2.x()), float(p2.y()));
    const QColor c = colourOf(colour);
    record({DrawOp::FilledBox, p1, p2, colour.value_or(foreColor()), drawWidth_, true, colour.value_or(foreColor())});
    drawBox(p1, p2, c, QBrush(c));
}

void PictureBox::PSet(QPointF pt, std::optional<Colour> colour) {
    pt = toSingle(pt);
    const QColor c = colourOf(colour);
    record({DrawOp::Point, pt, pt, colour.value_or(foreColor()), drawWidth_});
    QImage& img = ensureLayer();
    const int width = zoomedPixels(int(drawWidth_));
    if (width > 1 && c.alpha() == 255) {
        setDot(img, toDevice(pt), c, width);
    } else {
        LayerPainter p(img);
        paintDot(p, toDevice(pt), c, width);
    }
    current_ = pt;
    drawn();
}

PictureBox::Dots::Dots(PictureBox& box)
    : box_(box),
      bits_(reinterpret_cast<QRgb*>(box.ensureLayer().bits())),
      stride_(box.layer_.bytesPerLine() / 4),
      size_(box.layer_.size()),
      recording_(box.screen().program().recordDrawing),
      width_(zoomedPixels(int(box.drawWidth_))) {
    fast_ = width_ > 1 && box.scaled_;
    clearUpperVectors();
    const qreal dpr = box.devicePixelRatioF();
    const QSizeF inner = QSizeF(box.innerRect().size()) * dpr;
    origin_ = QPointF(box.sx_, box.sy_);
    factor_ = QPointF(inner.width() / box.sw_, inner.height() / box.sh_);  // as toDevice maps
}

PictureBox::Dots::~Dots() {
    if (!any_)
        return;
    box_.current_ = last_;
    box_.update();
}

QRgb PictureBox::Dots::pixelOf(Colour colour) {
    // The spirals alternate two colours: the dots' and white.
    for (const Known& k : known_)
        if (k.set && k.colour == colour)
            return k.pixel;
    std::swap(known_[0], known_[1]);
    known_[0] = {colour, toQColor(colour).rgba(), true};
    return known_[0].pixel;
}

void PictureBox::Dots::PSet(QPointF pt, Colour colour) {
    const QRgb pixel = pixelOf(colour);
    pt = toSingle(pt);
    last_ = pt;
    any_ = true;
    if (!fast_ || qAlpha(pixel) != 255) {
        box_.PSet(pt, colour);
        return;
    }
    if (recording_)
        box_.record({DrawOp::Point, pt, pt, colour, box_.drawWidth_});
    const QPointF at((pt.x() - origin_.x()) * factor_.x(), (pt.y() - origin_.y()) * factor_.y());  // as toDevice
    setDot(bits_, stride_, size_, at, pixel, width_);
}

void PictureBox::Scale(QPointF tl, QPointF br) {
    sx_ = float(tl.x());
    sy_ = float(tl.y());
    sw_ = float(br.x()) - sx_;
    sh_ = float(br.y()) - sy_;
    if (sw_ == 0 || sh_ == 0)
        throw RuntimeError("Error en tiempo de ejecución: escala no válida");
    scaled_ = true;
    record({DrawOp::Scale, QPointF(sx_, sy_), QPointF(float(br.x()), float(br.y()))});
}

void PictureBox::setDrawWidth(std::int16_t w) {
    if (w < 1)
        throw RuntimeError("Error en tiempo de ejecución: valor de propiedad no válido");
    drawWidth_ = w;
}

void PictureBox::setBackColor(Colour c) {
    if (!layer_.isNull())
        layer_.fill(Qt::transparent);
    current_ = QPointF(0, 0);
    Surface::setBackColor(c);
    if (screen().paintingHeld() == 0)
        repaint();
}

void PictureBox::setPictureBytes(QByteArrayView bytes) {
    setPicture(pictureFromBytes(bytes));
}

void PictureBox::flush() {
    repaint();
}

float PictureBox::Left() const {
    auto* parentSurface = qobject_cast<Surface*>(parentWidget());
    const int origin = parentSurface ? parentSurface->innerOrigin().x() : 0;
    return float(toTwips(x() - origin));
}

float PictureBox::Top() const {
    auto* parentSurface = qobject_cast<Surface*>(parentWidget());
    const int origin = parentSurface ? parentSurface->innerOrigin().y() : 0;
    return float(toTwips(y() - origin));
}

void PictureBox::setLeft(float twips) {
    auto* parentSurface = qobject_cast<Surface*>(parentWidget());
    const int origin = parentSurface ? parentSurface->innerOrigin().x() : 0;
    move(origin + toPixels(twips), y());
}

void PictureBox::setTop(float twips) {
    auto* parentSurface = qobject_cast<Surface*>(parentWidget());
    const int origin = parentSurface ? parentSurface->innerOrigin().y() : 0;
    move(x(), origin + toPixels(twips));
}

void PictureBox::paintDrawings(QPainter& p) {
    if (layer_.isNull())
        return;
    QImage view = layer_;
    view.setDevicePixelRatio(devicePixelRatioF());
    p.drawImage(innerRect().topLeft(), view);
}

QImage PictureBox::grabInner() {
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(innerRect().size()) * dpr).toSize();
    QImage out(device, QImage::Format_ARGB32_Premultiplied);
    out.fill(toQColor(backColor()));
    out.setDevicePixelRatio(dpr);
    QPainter p(&out);
    if (hasPicture())
        p.drawImage(QPoint(), renderedPicture());
    if (!layer_.isNull()) {
        QImage view = layer_;
        view.setDevicePixelRatio(dpr);
        p.drawImage(QPoint(), view);
    }
    return out;
}

// ---- Frame ----

Frame::Frame(Screen& screen, QWidget* parent, const Control& d) : Surface(screen, parent, d.border) {
    Surface::setBackColor(orDefault(d.back, kWindowBackground));
    setForeColor(orDefault(d.fore, kWindowText));
}

// ---- Button ----

Button::Button(Screen& screen, QWidget* parent, const Control& d)
    : QPushButton(parent), caption_(QString::fromUtf8(d.caption ? d.caption : "")) {
    setAccessibleName(caption_);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    if (d.hand)
        setCursor(screen.program().handCursor());
    connect(this, &QPushButton::clicked, this, [this, &screen] {
        if (onClick)
            screen.raise(onClick);
    });
}

void Button::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void Button::paintEvent(QPaintEvent*) {
    // The face from the style; the caption wrapped at word boundaries and centred, as long
    // captions need.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    if (isDown())
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawTextAsDesigned(p, rect().adjusted(2, 1, -2, -1) & r.adjusted(-4, -4, 4, 4), Qt::AlignCenter | Qt::TextWordWrap, caption_, font());
}

// ---- ScrollBar ----

namespace {
// The desktop's style with the arrows and the shortest thumb of a scroll bar grown by the zoom, as
// the bar itself grows: a zoomed page shows its bars as at 100 %, only larger.
class ZoomedScrollBarStyle : public QProxyStyle {
public:
    ZoomedScrollBarStyle() : QProxyStyle(QApplication::style()->name()) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ScrollBarExtent || metric == PM_ScrollBarSliderMin)
            return int(std::lround(base * zoom()));
        return base;
    }
};
}  // namespace

ScrollBar::ScrollBar(Screen& screen, QWidget* parent, const Control& d)
    : QScrollBar(d.kind == Kind::VScrollBar ? Qt::Vertical : Qt::Horizontal, parent), min_(d.min), max_(d.max) {
    if (zoom() != 1) {
        auto* style = new ZoomedScrollBarStyle;
        style->setParent(this);
        setStyle(style);
    }
    // The bar runs from 0 at its left (top) end, which stands for Min, to |Max - Min|.
    setRange(0, std::abs(max_ - min_));
    setSingleStep(std::max(1, d.smallChange));
    setPageStep(std::max(1, d.largeChange));
    setTracking(false);  // a drag changes Value once, when the thumb is released
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);  // the toolkit's menu would speak English
    setValue(std::abs(d.value - min_));
    connect(this, &QAbstractSlider::valueChanged, this, [this, &screen] {
        if (onChange)
            screen.raise(onChange);
    });
}

std::int16_t ScrollBar::Value() const {
    return std::int16_t(max_ >= min_ ? min_ + value() : min_ - value());
}

void ScrollBar::setValue16(int v) {
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    setValue(std::abs(v - min_));
}

bool ScrollBar::event(QEvent* e) {
    // A modal box opened while an arrow or the track is held (a Change handler that refuses a step,
    // say) swallows the release of the button, and the bar would go on stepping under the box,
    // raising Change and opening more boxes. The press ends here instead. A thumb being dragged is
    // left alone: its release is what raises Change.
    if (e->type() == QEvent::WindowBlocked && !isSliderDown()) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&release);
    }
    return QScrollBar::event(e);
}

void ScrollBar::keyPressEvent(QKeyEvent* e) {
    // The toolkit's scroll bar inverts its key controls, which turns Left and Right around on a
    // horizontal bar; the arrow keys are mapped here, the other keys (pages, Home, End) are its own.
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    default:
        QScrollBar::keyPressEvent(e);
        return;
    }
    e->accept();
}

// ---- Timer ----

Timer::Timer(Screen& screen, const Control& d) : QObject(&screen), interval_(d.interval), enabled_(d.enabled) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this, &screen] {
        if (enabled_ && onTimer)
            screen.raise(onTimer);
    });
}

int frameMilliseconds() {
    double hz = 60;
    if (const QScreen* s = QGuiApplication::primaryScreen(); s && s->refreshRate() >= 20 && s->refreshRate() <= 500)
        hz = s->refreshRate();
    return int(std::ceil(1000.0 / hz - 0.01));  // 59.94 Hz is still 17 ms
}

int Timer::period() const {
    return std::max(interval_, frameMilliseconds());
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    if (on && interval_ > 0)
        timer_.start(period());  // a fresh interval each time
    else
        timer_.stop();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (enabled_)
        setEnabled(true);
}

void Timer::stop() {
    enabled_ = false;
    timer_.stop();
}

}  // namespace shell
