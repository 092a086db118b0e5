#include "layout.h"

#include <QColor>
#include <algorithm>

namespace assets {

QString familyHeading(int page)
{
    if (page <= 42)
        return QStringLiteral("Ilusiones de distorsión");
    if (page <= 51)
        return QStringLiteral("Ilusiones de ambigüedad");
    if (page <= 95)
        return QStringLiteral("Ilusiones de contraste");
    if (page <= 109)
        return QStringLiteral("Ilusiones de movimiento y profundidad");
    return QStringLiteral("Postimagen");
}

bool hasHeading(int page) { return page != 78; }
bool hasContinua(int page) { return page != 4 && page != 77 && page != 102; }
QRect pageBox(int page) { return page == 115 ? kPage115Box : kPageBox; }
QRect pageWindow(int page) { return page == 115 ? kPage115Window : kPageWindow; }

namespace style {
const TextStyle heading{"Times New Roman", 250, 700, true, QColor(0xA3, 0x12, 0x1E)};
const TextStyle headingShadowFar{"Times New Roman", 250, 700, true, QColor(0xC9, 0xCC, 0xD9)};
const TextStyle headingShadowNear{"Times New Roman", 250, 700, true, QColor(0x5C, 0x60, 0x7A)};
const TextStyle title{"Arial", 150, 700, false, QColor(0x1A, 0x3A, 0x78)};
const TextStyle body{"Times New Roman", 132, 400, false, QColor(0x10, 0x10, 0x10), 1.22};
const TextStyle continua{"Times New Roman", 140, 700, true, QColor(0xA3, 0x12, 0x1E)};
const TextStyle caption{"Arial", 100, 400, false, QColor(0x30, 0x30, 0x30)};
const TextStyle hint{"Times New Roman", 132, 400, true, QColor(0x44, 0x4C, 0x66), 1.22};
}  // namespace style

Page::Page(int number)
    : Canvas(pageBox(number), pageWindow(number)),
      number_(number),
      plan_(catalogue::planOf(number).value_or(catalogue::PagePlan{}))
{
    if (number == 115) {
        // Page 115's drawing has a smaller box and a window of its own, and is stretched over the
        // page picture all the same. Its content is drawn in the window every page shares, so that
        // heading, title, text and figures land where they land on every other page.
        setWindow(kPageWindow);
    } else {
        noPen();
        noBrush();
        rect(QRectF(kFrame.left(), kFrame.top(), kFrame.width(), kFrame.height()));
    }
}

void Page::heading()
{
    if (!hasHeading(number_))
        return;
    const QString h = familyHeading(number_);
    text(kHeadingShadowFar, h, style::headingShadowFar);
    text(kHeadingShadowNear, h, style::headingShadowNear);
    text(kHeadingOrigin, h, style::heading);
}

void Page::continua()
{
    if (hasContinua(number_))
        text(kContinuaOrigin, kContinua, style::continua);
}

QString Page::paragraph(int i) const { return catalogue::paragraphs(plan_).value(i); }

TextStyle fitting(const QString& text, TextStyle style, double width)
{
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, textWidth(style, line));
    if (widest > width)
        style.height = int(style.height * width / widest);
    return style;
}

QPointF fromPictureTwips(QPointF twips)
{
    return QPointF(twips.x() * kPageWindow.width() / 8880.0, twips.y() * kPageWindow.height() / 6240.0);
}

QRectF fromPictureTwips(const QRectF& twips)
{
    return QRectF(fromPictureTwips(twips.topLeft()), fromPictureTwips(twips.bottomRight()));
}

double Page::title(double baselineY, bool withPerson)
{
    QString t = QString::fromUtf8(plan_.title.data(), qsizetype(plan_.title.size()));
    text(QPointF(kLeft, baselineY), t, style::title);
    if (withPerson && !plan_.person.empty()) {
        QString who = QString::fromUtf8(plan_.person.data(), qsizetype(plan_.person.size()));
        if (plan_.year)
            who += QStringLiteral(", %1").arg(plan_.year);
        TextStyle s = style::caption;
        s.height = 115;
        s.italic = true;
        s.color = QColor(0x44, 0x4C, 0x66);
        text(QPointF(kLeft + textWidth(style::title, t) + 120, baselineY), QStringLiteral("(%1)").arg(who), s);
    }
    return baselineY + style::title.height * 0.45;
}

WrappedText Page::body(const QRectF& column)
{
    return body(QString::fromUtf8(plan_.text.data(), qsizetype(plan_.text.size())), column);
}

WrappedText Page::body(const QString& s, const QRectF& column, const TextStyle& textStyle)
{
    return textBlock(s, textStyle, column.topLeft(), column.width());
}

QRectF Page::standard(Arrangement arrangement, double columnWidth)
{
    heading();
    const double below = title() + 120;
    continua();
    switch (arrangement) {
    case Arrangement::TextTop: {
        const WrappedText t = body(QRectF(kLeft, below, kRight - kLeft, 0));
        return QRectF(QPointF(kLeft, t.bottom + 150), QPointF(kRight, kFigureBottom));
    }
    case Arrangement::TextLeft:
        body(QRectF(kLeft, below, columnWidth, 0));
        return QRectF(QPointF(kLeft + columnWidth + 200, below), QPointF(kRight, kFigureBottom));
    case Arrangement::TextRight:
        body(QRectF(kRight - columnWidth, below, columnWidth, 0));
        return QRectF(QPointF(kLeft, below), QPointF(kRight - columnWidth - 200, kFigureBottom));
    }
    return {};
}

Figure Page::figure(Arrangement arrangement, double width, double height, double textWidth)
{
    return Figure::fitted(*this, standard(arrangement, textWidth), width, height);
}

void placeholder(Page& page)
{
    const QRectF figure = page.standard(Arrangement::TextTop).adjusted(300, 0, -300, 0);
    if (figure.height() < 300)
        return;
    page.pen(QColor(0x9A, 0xA3, 0xBF), 6, wmf::PenDash);
    page.brush(QColor(0xF4, 0xF5, 0xF9));
    page.rect(figure);
    TextStyle s = style::caption;
    s.color = QColor(0x6A, 0x72, 0x8C);
    s.italic = true;
    page.textCentred(QPointF(figure.center().x(), figure.center().y() + 35),
                     QString::fromUtf8(page.plan().title.data(), qsizetype(page.plan().title.size())), s);
}

}  // namespace assets
