// Page 57: the "Anillo de Benussi". The four ring pictures, the pencil and its scroll bar are live
// controls over the upper row and the lower left; the text takes the lower right. The ring
// drawing, its two halves and the pencil are drawings of their own, shown by those controls.

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "layout.h"
#include "live_pictures.h"
#include "pages.h"

namespace assets {

void ilu057(Page& page)
{
    page.heading();
    page.continua();
    const double left = fromPictureTwips(QPointF(3000, 0)).x() + 120;
    const QRectF column(left, 2250, kRight - left, 0);
    const WrappedText first = page.body(page.paragraph(0), column);
    page.body(page.paragraph(1), column.translated(0, first.bottom + 140 - column.top()));
}

namespace {

// The ring drawing, in its own logical units: a square outlined in black, black up to the middle
// and white beyond, and a light grey ring centred on the edge between the halves.
constexpr QRect kRingBox{0, 0, 5555, 5555};
constexpr QRect kRingWindow{1773, 1053, 2222, 2222};
constexpr double kSquareLeft = 1776, kSquareTop = 1056, kSquareRight = 3985, kSquareBottom = 3265;
constexpr double kDivide = 2881;
constexpr QPointF kRingCentre{kDivide, (kSquareTop + kSquareBottom) / 2};
constexpr double kOuterRadius = 1441 / 2.0, kInnerRadius = 577 / 2.0;
const QColor kRingGrey(0xDD, 0xDD, 0xDD);

// An arc of a circle round the ring's centre from angle `from` to `to` (degrees, counter-clockwise
// as seen), a point per degree.
QPolygonF arc(double radius, double from, double to)
{
    QPolygonF out;
    const int steps = int(std::lround(std::abs(to - from)));
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (to - from) * i / steps) * M_PI / 180;
        out << kRingCentre + QPointF(radius * std::cos(a), -radius * std::sin(a));
    }
    return out;
}

// The ground of one half, with the outline along the square's outer edges (the edge between the
// halves has none).
void ground(Canvas& c, bool right)
{
    const double x0 = right ? kDivide : kSquareLeft, x1 = right ? kSquareRight : kDivide;
    c.fillOnly(right ? Qt::white : Qt::black);
    c.rect(QRectF(QPointF(x0, kSquareTop), QPointF(x1, kSquareBottom)));
    c.strokeOnly(Qt::black);
    const double outer = right ? kSquareRight : kSquareLeft;
    c.polyline(QPolygonF({QPointF(kDivide, kSquareTop), QPointF(outer, kSquareTop), QPointF(outer, kSquareBottom),
                          QPointF(kDivide, kSquareBottom)}));
}

// A round surface lit from the left, across the pencil: shaded edge, highlight, the far edge.
QLinearGradient litFromLeft(double left, double right, const QColor& edge, const QColor& light, const QColor& far, double at = 0.45)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, edge);
    g.setColorAt(at, light);
    g.setColorAt(1, far);
    return g;
}

// The pencil, standing on its end with the point up, as a bitmap three times the size it has on a
// 96-dpi display (its box is 200 x 3000 twips).
QImage pencilBitmap()
{
    constexpr int w = 40, h = 600;
    constexpr double pointEnd = 17, woodEnd = 92, bodyEnd = 520, ferruleEnd = 560;
    constexpr double left = 2.5, right = w - 2.5, mid = w / 2.0;
    const QColor outline(0x3A, 0x2A, 0x18);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The eraser, partly inside the ferrule drawn over it.
    p.setPen(QPen(outline, 1.4));
    p.setBrush(litFromLeft(left, right, QColor(0xC8, 0x5A, 0x5E), QColor(0xF2, 0x9C, 0x9C), QColor(0xD4, 0x6C, 0x70)));
    p.drawRoundedRect(QRectF(left, ferruleEnd - 10, right - left, h - 2 - (ferruleEnd - 10)), 6, 6);

    // Painted hexagonal body, three faces in view, lit from the left; it runs up under the wood.
    const QColor faces[] = {QColor(0xD9, 0x9A, 0x00), QColor(0xFF, 0xCC, 0x1A), QColor(0xF0, 0xB0, 0x00)};
    const double face = (right - left) / 3;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(faces[i]);
        p.drawRect(QRectF(left + i * face, woodEnd - 10, face, bodyEnd - woodEnd + 10));
    }
    p.setPen(QPen(QColor(0xB0, 0x78, 0x00), 1));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(left + i * face, woodEnd), QPointF(left + i * face, bodyEnd));
    p.setPen(QPen(outline, 1.4));
    p.drawLine(QPointF(left, woodEnd - 6), QPointF(left, bodyEnd));
    p.drawLine(QPointF(right, woodEnd - 6), QPointF(right, bodyEnd));

    // Sharpened wood: a cone from the graphite to the full width, its lower edge cut in scallops
    // where the knife met the painted faces. White above it, where the body was cut away.
    QPainterPath wood;
    wood.moveTo(mid - 3.4, pointEnd);
    wood.lineTo(mid + 3.4, pointEnd);
    wood.lineTo(right, woodEnd - 6);
    wood.quadTo(right - 6, woodEnd + 3, mid + 6.5, woodEnd - 3);
    wood.quadTo(mid, woodEnd + 4, mid - 6.5, woodEnd - 3);
    wood.quadTo(left + 6, woodEnd + 3, left, woodEnd - 6);
    wood.closeSubpath();
    QPainterPath cutAway;
    cutAway.addRect(QRectF(0, 0, w, woodEnd + 6));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(cutAway.subtracted(wood));
    p.setPen(QPen(outline, 1.4));
    p.setBrush(litFromLeft(left, right, QColor(0xC9, 0x9A, 0x62), QColor(0xF1, 0xD3, 0xA4), QColor(0xD8, 0xAE, 0x78)));
    p.drawPath(wood);

    // Graphite point.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x33, 0x38));
    p.drawPolygon(QPolygonF({QPointF(mid, 1.5), QPointF(mid + 3.8, pointEnd + 1), QPointF(mid - 3.8, pointEnd + 1)}));

    // Metal ferrule with its rings.
    p.setPen(QPen(outline, 1.4));
    p.setBrush(litFromLeft(left, right, QColor(0x8C, 0x8C, 0x90), QColor(0xE6, 0xE6, 0xEA), QColor(0x9E, 0x9E, 0xA4), 0.4));
    p.drawRect(QRectF(left, bodyEnd, right - left, ferruleEnd - bodyEnd));
    p.setPen(QPen(QColor(0x6A, 0x6A, 0x70), 1.2));
    for (double y : {bodyEnd + 8, bodyEnd + 14, ferruleEnd - 14, ferruleEnd - 8})
        p.drawLine(QPointF(left + 1, y), QPointF(right - 1, y));
    return img;
}

}  // namespace

QByteArray ilu057Ring()
{
    Canvas c(kRingBox, kRingWindow);
    ground(c, false);
    ground(c, true);
    // The ring in one piece: the outer circle with the inner one as its hole.
    c.fillOnly(kRingGrey);
    c.writer().setPolyFillMode(wmf::Alternate);
    QPolygonF outer = arc(kOuterRadius, 0, 360), inner = arc(kInnerRadius, 0, 360);
    outer.removeLast();
    inner.removeLast();
    c.writer().polyPolygon(std::vector<QPolygon>{outer.toPolygon(), inner.toPolygon()});
    return c.finish();
}

QByteArray ilu057RingHalf(bool right)
{
    // At the scale of the whole drawing, each half filling its box up to the edge between them.
    const QRect box = right ? QRect(0, 0, 2802, 5555) : QRect(0, 0, 2827, 5555);
    const int left = right ? int(kDivide) : kRingWindow.left();
    const int width = right ? kRingWindow.left() + kRingWindow.width() - int(kDivide) : int(kDivide) - kRingWindow.left();
    Canvas c(box, QRect(left, kRingWindow.top(), width, kRingWindow.height()));
    ground(c, right);
    c.fillOnly(kRingGrey);
    QPolygonF half = right ? arc(kOuterRadius, -90, 90) : arc(kOuterRadius, 90, 270);
    half << (right ? arc(kInnerRadius, 90, -90) : arc(kInnerRadius, 270, 90));
    c.polygon(half);
    return c.finish();
}

QByteArray ilu057Pencil()
{
    constexpr QRect box{0, 0, 605, 10408};
    Canvas c(box, box);
    c.image(QRectF(box), pencilBitmap());
    return c.finish();
}

}  // namespace assets
