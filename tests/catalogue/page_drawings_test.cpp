// The drawings built into the program: every page drawing has the format, bounding box, window
// and furniture of its page; the figures whose illusion rests on a measurable property have it in
// the rendered page; the cover, the page-85 window drawing and the page-39 pictures have theirs;
// names that are not drawings give nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>

#include "assets/drawings.h"
#include "assets/figure.h"
#include "assets/layout.h"
#include "catalogue/plan.h"
#include "metafile/wmf.h"
#include "metafile_scan.h"

namespace {

QString pageName(int n) { return QStringLiteral("ilu%1").arg(n, 3, 10, QLatin1Char('0')); }

scan::Scan scanned(const QString& name)
{
    const QByteArray bytes = assets::drawing(name);
    const scan::Result r = scan::read(bytes);
    if (!r.scan)
        ADD_FAILURE() << name.toStdString() << ": " << r.error.toStdString();
    return r.scan.value_or(scan::Scan{});
}

int countAt(const scan::Scan& s, const QString& text, QPoint origin)
{
    int n = 0;
    for (const scan::TextRun& t : s.texts)
        n += (t.text == text && t.origin == origin);
    return n;
}

void expectBox(const scan::Scan& s, QRect box, const QString& what)
{
    EXPECT_EQ(s.unitsPerInch, 1440) << what.toStdString();
    EXPECT_EQ(QRect(QPoint(s.left, s.top), QSize(s.right - s.left, s.bottom - s.top)), box) << what.toStdString();
}

TEST(PageDrawings, EveryPageParsesWithTheBoxAndWindowOfItsPage)
{
    for (int n = 1; n <= 117; ++n) {
        const QByteArray bytes = assets::drawing(pageName(n));
        ASSERT_FALSE(bytes.isEmpty()) << "page " << n;
        const wmf::ReadResult read = wmf::read(bytes);
        EXPECT_TRUE(read.ok()) << "page " << n << ": " << (read.error ? read.error->message.toStdString() : "");
        EXPECT_TRUE(read.warnings.isEmpty()) << "page " << n << ": " << read.warnings.join(QStringLiteral("; ")).toStdString();

        const scan::Scan s = scanned(pageName(n));
        const QRect box = n == 115 ? QRect(0, 0, 13580, 10057) : QRect(0, 0, 14420, 10820);
        expectBox(s, box, pageName(n));
        ASSERT_FALSE(s.windows.empty()) << "page " << n;
        const QRect window = n == 115 ? QRect(192, 172, 5432, 4023) : QRect(0, 0, 5768, 4328);
        EXPECT_EQ(s.windows.front().first, window.topLeft()) << "page " << n;
        EXPECT_EQ(s.windows.front().second, window.size()) << "page " << n;
    }
}

TEST(PageDrawings, HeadingContinuaAndFrameWhereTheyBelong)
{
    for (int n = 1; n <= 117; ++n) {
        const scan::Scan s = scanned(pageName(n));
        const QString heading = n <= 42   ? QStringLiteral("Ilusiones de distorsión")
                                : n <= 51 ? QStringLiteral("Ilusiones de ambigüedad")
                                : n <= 95 ? QStringLiteral("Ilusiones de contraste")
                                : n <= 109 ? QStringLiteral("Ilusiones de movimiento y profundidad")
                                           : QStringLiteral("Postimagen");
        const int copies = n == 78 ? 0 : 1;
        EXPECT_EQ(countAt(s, heading, {266, 496}), copies) << "page " << n;
        EXPECT_EQ(countAt(s, heading, {262, 492}), copies) << "page " << n;
        EXPECT_EQ(countAt(s, heading, {250, 480}), copies) << "page " << n;

        const bool continua = n != 4 && n != 77 && n != 102;
        int anywhere = 0;
        for (const scan::TextRun& t : s.texts)
            anywhere += t.text == QStringLiteral("continúa");
        EXPECT_EQ(anywhere, continua ? 1 : 0) << "page " << n;
        EXPECT_EQ(countAt(s, QStringLiteral("continúa"), {4896, 4128}), continua ? 1 : 0) << "page " << n;

        const bool frame = std::count(s.invisibleRects.begin(), s.invisibleRects.end(), QRect(0, 0, 5761, 4321)) == 1;
        EXPECT_EQ(frame, n != 115) << "page " << n;
    }
}

TEST(PageDrawings, TitleAndTextStartWhereEveryPageHasThem)
{
    // The title's baseline starts at (250, 860) and the first line of the text just below it, so
    // that turning the page does not make them jump. Pages 3 and 27 draw neither (their texts are
    // live labels), page 57 has its live ring where a title would stand (its text names the ring
    // in its first words), page 78 has no heading and sets its title and text that much higher,
    // page 39 prints its text under the two live pictures, and pages 107 and 109, whose live
    // figures fill the page under the title, print theirs under the live buttons (107 with one
    // line squeezed between its title and its spirals). Page 56 starts its text eight pixels (at
    // 100 %) higher, so that its two lines keep clear of the live tray under them.
    for (int n = 1; n <= 117; ++n) {
        if (n == 3 || n == 27 || n == 57)
            continue;
        const scan::Scan s = scanned(pageName(n));
        const auto plan = catalogue::planOf(n);
        const QString title = QString::fromUtf8(plan->title.data(), qsizetype(plan->title.size()));
        std::vector<QPoint> titles;
        std::optional<scan::TextRun> firstLine;
        for (const scan::TextRun& t : s.texts) {
            if (t.text == title)
                titles.push_back(t.origin);
            else if (!firstLine && t.font.face.startsWith(QLatin1String("Times")) && std::abs(t.font.height) < 200 &&
                     t.text != QStringLiteral("continúa"))
                firstLine = t;
        }
        EXPECT_EQ(titles.size(), 1u) << "page " << n << " draws its title " << titles.size() << " times";
        if (titles.size() == 1) {
            EXPECT_EQ(titles.front(), n == 78 ? QPoint(250, 480) : QPoint(250, 860)) << "page " << n;
        }
        EXPECT_TRUE(firstLine) << "page " << n << " has no text";
        if (firstLine && n != 39 && n != 78 && n != 107 && n != 109) {
            // The top of the first line (baseline less the ascent) comes 170 to 230 units under the title.
            const scan::FontUse& font = firstLine->font;
            const double top = firstLine->origin.y() -
                               QFontMetricsF(assets::measuringFont(font.face, font.height, font.weight, font.italic)).ascent();
            const double raised = n == 56 ? 8 * assets::kReaderPixel : 0;
            EXPECT_GE(top, 1030 - raised) << "page " << n << ": the text starts too high";
            EXPECT_LE(top, 1090 - raised) << "page " << n << ": the text starts too low";
        }
    }
}

// Page 107 has room for one line of text between its title and its spirals: its first paragraph
// must be drawn whole on that line.
TEST(PageDrawings, Page107OpensWithASingleLine)
{
    const scan::Scan s = scanned(pageName(107));
    const QString text = catalogue::plainText(*catalogue::planOf(107));
    const QString first = text.left(text.indexOf(QStringLiteral("\n\n")));
    const auto line = std::find_if(s.texts.begin(), s.texts.end(), [](const scan::TextRun& t) {
        return t.font.face.startsWith(QLatin1String("Times")) && std::abs(t.font.height) < 200 &&
               t.text != QStringLiteral("continúa");
    });
    ASSERT_NE(line, s.texts.end());
    EXPECT_EQ(line->text, first);
}

TEST(PageDrawings, TextEndsAboveTheBaselineOfContinua)
{
    // No line of a page's text runs level with "continúa" or lower: on the pages whose text sits
    // under the live figures and their buttons, it is easily pushed to the bottom edge of the picture.
    for (int n = 1; n <= 117; ++n) {
        if (n == 4 || n == 77 || n == 102)
            continue;  // no "continúa"
        const scan::Scan s = scanned(pageName(n));
        int continua = 0, lowest = 0;
        for (const scan::TextRun& t : s.texts) {
            if (t.text == QStringLiteral("continúa"))
                continua = t.origin.y();
            else if (t.font.face.startsWith(QLatin1String("Times")) && std::abs(t.font.height) < 200)
                lowest = std::max(lowest, t.origin.y());
        }
        // Nor on its baseline, where it would read as one line with it: every line of text ends above
        // the top of "continúa".
        EXPECT_LE(lowest, continua - (assets::kContinuaOrigin.y() - assets::kContentBottom))
            << "page " << n << ": a line of text level with \"continúa\" or under it";
    }
}

TEST(PageDrawings, NoTextLosesCharactersInTheMetafileEncoding)
{
    // A character the metafile's character set cannot hold is written as '?': a page drawing may
    // carry no more question marks than its plan text has.
    for (int n = 1; n <= 117; ++n) {
        const auto plan = catalogue::planOf(n);
        ASSERT_TRUE(plan);
        const QString planned = QString::fromUtf8(plan->title.data(), qsizetype(plan->title.size())) +
                                QString::fromUtf8(plan->text.data(), qsizetype(plan->text.size()));
        qsizetype drawn = 0;
        for (const scan::TextRun& t : scanned(pageName(n)).texts)
            drawn += t.text.count(u'?');
        EXPECT_LE(drawn, planned.count(u'?')) << "page " << n;
    }
}

TEST(PageDrawings, PlaceholderCarriesHeadingTitleTextAndContinua)
{
    // Every page has artwork today; the placeholder stands in for a page whose artwork is removed.
    for (int n : {1, 4, 43, 78, 102, 115, 117}) {
        assets::Page page(n);
        assets::placeholder(page);
        const scan::Result r = scan::read(page.finish());
        ASSERT_TRUE(r.scan) << "page " << n << ": " << r.error.toStdString();
        const auto plan = catalogue::planOf(n);
        const QString title = QString::fromUtf8(plan->title.data(), qsizetype(plan->title.size()));
        int headings = 0, titles = 0, continuas = 0, lines = 0;
        for (const scan::TextRun& t : r.scan->texts) {
            headings += t.origin == QPoint(250, 480);
            titles += t.text == title;
            continuas += t.text == QStringLiteral("continúa");
            lines += t.origin.y() > 900 && t.origin.y() < 4000;
        }
        EXPECT_EQ(headings, n == 78 ? 0 : 1) << "page " << n;
        EXPECT_GE(titles, 1) << "page " << n;
        EXPECT_EQ(continuas, (n == 4 || n == 102) ? 0 : 1) << "page " << n;
        EXPECT_GE(lines, 2) << "page " << n << ": the text is missing";
    }
}

// A page drawing rendered at the export size (the page window at a third of its logical size,
// 1923 x 1443), with its figure's frame: the logical point where the page puts the figure's
// origin and the logical height of one figure unit (a unit across is kSquareX times as long).
class RenderedFigure {
public:
    RenderedFigure(int page, QPointF origin, double unit) : origin_(origin), unit_(unit)
    {
        const wmf::ReadResult read = wmf::read(assets::drawing(pageName(page)));
        image_ = QImage(assets::kPageWindow.width() / 3, assets::kPageWindow.height() / 3, QImage::Format_RGB32);
        image_.fill(Qt::white);
        if (!read.document) {
            ADD_FAILURE() << "page " << page << " does not render";
            return;
        }
        QPainter painter(&image_);
        wmf::render(*read.document, painter, QRectF(image_.rect()));
    }

    // The colour at a point given in figure units.
    QColor at(QPointF units) const
    {
        const QPointF logical = origin_ + QPointF(units.x() * unit_ * assets::kSquareX, units.y() * unit_);
        const QPoint pixel(int(logical.x() * image_.width() / assets::kPageWindow.width()),
                           int(logical.y() * image_.height() / assets::kPageWindow.height()));
        return image_.pixelColor(pixel);
    }

private:
    QPointF origin_;
    double unit_;
    QImage image_;
};

// Where each page lays out the figure these checks measure (origin and unit, logical units).
RenderedFigure figureOf(int page)
{
    switch (page) {
    case 53: return {53, {2884.0, 2928.656}, 416.166};
    case 83: return {83, {2884.0, 2984.176}, 555.045};
    case 86: return {86, {4234.0, 2503.75}, 489.663};
    case 87: return {87, {2884.0, 2903.656}, 445.527};
    case 91: return {91, {2884.0, 3014.176}, 630.549};
    case 97: return {97, {2884.0, 3014.176}, 337.794};
    case 99: return {99, {4234.0, 2503.75}, 489.663};
    }
    ADD_FAILURE() << "no figure frame for page " << page;
    return {page, {}, 1};
}

int difference(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QString describe(const QColor& c) { return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

QPointF polar(QPointF centre, double radius, double degrees)
{
    const double a = degrees * M_PI / 180;
    return centre + QPointF(std::cos(a), std::sin(a)) * radius;
}

// Figures whose illusion needs two places to have exactly the same colour, though they look
// different: the test is only fair if they are equal.
TEST(FigureMeasures, PlacesThatMustShareOneColour)
{
    // Page 86: square i of 24 spans a half side of 2.8 (24 - i) / 24 units; the middle of its band
    // has the same grey at the corner (on the diagonal, where the cross shows) and mid-side.
    auto band = [](int i) { return 2.8 * (24 - i - 0.5) / 24; };
    // Page 87: the centre of cell (row, column) of the left or right field, 0.1 units a cell.
    auto cell = [](bool left, int row, int column) {
        return QPointF((left ? -5.3 : 0.3) + (column + 0.5) * 0.1, -2.2 + (row + 0.5) * 0.1);
    };
    // Page 91: ring k from the centre of the left or right disc, 1.46 / 26 units a ring.
    auto ring = [](bool left, int k) { return QPointF((left ? -1.55 : 1.55) + (k + 0.5) * 1.46 / 26, 0); };
    const struct {
        int page;
        const char* what;
        QPointF a, b;
        std::optional<QColor> colour;  // the colour both must have, where the construction fixes it
    } cases[] = {
        {86, "square 3, corner and side", {band(3), band(3)}, {0, band(3)}, QColor(33, 33, 33)},
        {86, "square 11, corner and side", {-band(11), band(11)}, {-band(11), 0}, QColor(122, 122, 122)},
        {86, "square 19, corner and side", {band(19), -band(19)}, {0, -band(19)}, QColor(211, 211, 211)},
        {87, "disc, middle cell", cell(true, 22, 25), cell(false, 22, 25), {}},
        {87, "disc, upper left cell", cell(true, 12, 18), cell(false, 12, 18), {}},
        {87, "disc, lower right cell", cell(true, 31, 33), cell(false, 31, 33), {}},
        {87, "disc, left edge cell", cell(true, 22, 10), cell(false, 22, 10), {}},
        {53, "grey squares on black and on white", {-1.8, 0}, {1.8, 0}, QColor(128, 128, 128)},
        {83, "glowing square and page", {-2.2, 0}, {0, 0}, QColor(255, 255, 255)},
        {83, "glowing square and the one in reversed ramps", {-2.2, 0}, {2.2, 0}, QColor(255, 255, 255)},
        {91, "inner orange rings", ring(true, 6), ring(false, 7), QColor(255, 150, 60)},
        {91, "outer orange rings", ring(true, 16), ring(false, 17), QColor(255, 150, 60)},
    };
    std::map<int, RenderedFigure> pages;
    for (const auto& c : cases) {
        const RenderedFigure& f = pages.try_emplace(c.page, figureOf(c.page)).first->second;
        const QColor a = f.at(c.a), b = f.at(c.b);
        EXPECT_LE(difference(a, b), 1) << "page " << c.page << ", " << c.what << ": " << describe(a).toStdString()
                                       << " and " << describe(b).toStdString();
        if (c.colour) {
            EXPECT_LE(difference(a, *c.colour), 1) << "page " << c.page << ", " << c.what << ": "
                                                   << describe(a).toStdString();
        }
    }
    // The disc textures are the faint ones: the left surround spans far more greys than the disc.
    const RenderedFigure& chubb = pages.at(87);
    int surroundLow = 255, surroundHigh = 0, discLow = 255, discHigh = 0;
    for (int column = 0; column < 50; ++column) {
        const int s = chubb.at(cell(true, 2, column)).red(), d = chubb.at(cell(true, 22, column / 5 + 20)).red();
        surroundLow = std::min(surroundLow, s), surroundHigh = std::max(surroundHigh, s);
        discLow = std::min(discLow, d), discHigh = std::max(discHigh, d);
    }
    EXPECT_GE(surroundHigh - surroundLow, 200);
    EXPECT_LE(discHigh - discLow, 100);
}

// Figures whose illusion needs a grey to rise steadily along a path: the sawtooth ramps of the
// peripheral drift (which turn the way the grey rises), the rim of the expanding hole and the
// steps of the nested squares. Each case samples a path in figure units and bounds every step.
TEST(FigureMeasures, GreysRiseSteadilyAlongTheirPaths)
{
    // Page 97: the middle ring (radius 1.35 to 2.05) has ten patches of 36 degrees, starting half a
    // patch on; each rises from black to white in 24 steps, clockwise on the left disc (angles
    // grow clockwise on the page) and anticlockwise on the right one.
    auto drift = [](bool left) {
        std::vector<QPointF> path;
        for (int step = 1; step < 24; step += 4) {
            const double degrees = (0.5 + (step + 0.5) / 24) * 36;
            path.push_back(polar(QPointF(left ? -3.05 : 3.05, 0), 1.7, left ? degrees : -degrees));
        }
        return path;
    };
    // Page 99: out from the black middle of the hole across its rim, to the white at 1.45 units.
    // Rings of dots cross the rim (ring n at 1.537 x 1.17^n units), so the path steps from the
    // middle of the hole to the ground halfway between each ring and the next.
    std::vector<QPointF> rim{polar({0, 0}, 0.2, 100)};
    for (int ring = -7; ring <= 0; ++ring)
        rim.push_back(polar({0, 0}, 1.45 * 1.06 * std::pow(1.17, ring + 0.5), 100));
    // Page 86: from the outermost square in to the middle, one point per square, mid-side.
    std::vector<QPointF> squares;
    for (int i = 0; i < 24; ++i)
        squares.push_back({0, 2.8 * (24 - i - 0.5) / 24});
    // Page 83: across the frame of each figure at mid-side, 1.1 units wide: from the black outer edge
    // in to the white square on the left, from the black inner edge out to the page on the right.
    auto ramp = [](double x, double from, double to) {
        std::vector<QPointF> path;
        for (int k = 0; k < 8; ++k)
            path.push_back({x, from + (to - from) * (k + 0.5) / 8});
        return path;
    };
    const struct {
        int page;
        const char* what;
        std::vector<QPointF> path;
        int minStep, maxStep;  // bounds of the rise of grey from one point to the next
        int first, last;       // the greys the path must start and end at (within 12)
    } cases[] = {
        {97, "left disc, clockwise", drift(true), 40, 48, 22, 233},
        {97, "right disc, anticlockwise", drift(false), 40, 48, 22, 233},
        {99, "rim of the hole", rim, 0, 80, 0, 255},
        {86, "nested squares", squares, 10, 12, 0, 255},
        {83, "glare ramp, in to the white square", ramp(-2.2, -1.65, -0.55), 28, 36, 16, 239},
        {83, "reversed ramp, out to the page", ramp(2.2, 0.55, 1.65), 28, 36, 16, 239},
    };
    std::map<int, RenderedFigure> pages;
    for (const auto& c : cases) {
        const RenderedFigure& f = pages.try_emplace(c.page, figureOf(c.page)).first->second;
        std::vector<int> greys;
        for (const QPointF& p : c.path) {
            const QColor colour = f.at(p);
            EXPECT_LE(difference(colour, QColor(colour.red(), colour.red(), colour.red())), 1)
                << "page " << c.page << ", " << c.what << ": not grey";
            greys.push_back(colour.red());
        }
        for (size_t i = 1; i < greys.size(); ++i) {
            EXPECT_GE(greys[i] - greys[i - 1], c.minStep) << "page " << c.page << ", " << c.what << ", point " << i;
            EXPECT_LE(greys[i] - greys[i - 1], c.maxStep) << "page " << c.page << ", " << c.what << ", point " << i;
        }
        EXPECT_NEAR(greys.front(), c.first, 12) << "page " << c.page << ", " << c.what;
        EXPECT_NEAR(greys.back(), c.last, 12) << "page " << c.page << ", " << c.what;
    }
}

// Page 105, rendered at the reader's size: each field is 44 x 44 dots of 4 x 4 pixels, black or
// white with no grey seam between neighbours (whole logical units put every edge within a tenth of
// a pixel of the pixel grid, so no pixel is more than an eighth grey), and the right field, 237 pixels to the
// right, repeats the left one pixel for pixel, but for the central square of 18 x 18 dots, which
// lies two dots further right; only the strip it uncovers is new.
TEST(FigureMeasures, StereogramFieldsDifferOnlyByTheShiftedSquare)
{
    QImage image(assets::kReaderPage, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        const wmf::ReadResult read = wmf::read(assets::drawing(pageName(105)));
        ASSERT_TRUE(read.document);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        wmf::render(*read.document, painter, QRectF(image.rect()));
    }
    constexpr int dots = 44, dot = 4, step = 237, side = dots * dot;
    // The left field's top-left pixel, from the last row and the first column of dots that hold a
    // black one (the text lies above the field, the mark over the middle of it).
    int bottom = 0, leftmost = image.width();
    for (int y = 200; y < image.height(); ++y)
        for (int x = 0; x < 300; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                bottom = y;
    for (int y = bottom + 1 - side; y <= bottom; ++y)
        for (int x = 0; x < 300; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                leftmost = std::min(leftmost, x);
    const QPoint corner(leftmost, bottom + 1 - side);
    ASSERT_LT(corner.x() + step + side, image.width());
    ASSERT_LT(corner.y() + side, image.height());
    auto grey = [&](bool left, int x, int y) { return qGray(image.pixel(corner.x() + (left ? 0 : step) + x, corner.y() + y)); };
    int greyPixels = 0, differingPixels = 0, shiftedDiffering = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            for (bool left : {true, false}) {
                const int g = grey(left, x, y);
                greyPixels += g > 32 && g < 223;
            }
            const int row = y / dot, column = x / dot;
            const bool square = row >= 13 && row < 31 && column >= 13 && column < 33;
            if (!square) {
                differingPixels += std::abs(grey(true, x, y) - grey(false, x, y)) > 32;
            } else if (column >= 15) {
                shiftedDiffering += std::abs(grey(false, x, y) - grey(true, x - 2 * dot, y)) > 32;
            }
        }
    EXPECT_EQ(greyPixels, 0) << "dots that do not fall on whole pixels, or seams between them";
    EXPECT_EQ(differingPixels, 0) << "pixels where the fields differ outside the square";
    EXPECT_EQ(shiftedDiffering, 0) << "pixels of the square that do not repeat the left field two dots on";
    int blacks = 0, shiftedMatches = 0;
    for (int row = 0; row < dots; ++row)
        for (int column = 0; column < dots; ++column) {
            const int x = column * dot + dot / 2, y = row * dot + dot / 2;
            blacks += grey(true, x, y) < 128;
            if (row >= 13 && row < 31 && column >= 15 && column < 33)
                shiftedMatches += (grey(false, x, y) < 128) == (grey(true, x, y) < 128);
        }
    EXPECT_LT(shiftedMatches, 250) << "the square is not shifted";  // of 324; chance alone gives about 162
    EXPECT_NEAR(blacks, dots * dots / 2, 120) << "half the dots should be black";
}

// Page 87: cells of one grey that meet join with no seam: where two neighbouring cells of a field
// have the same grey, so has the pixel on the edge between them.
TEST(FigureMeasures, TextureCellsOfOneGreyJoinWithoutSeams)
{
    const RenderedFigure f = figureOf(87);
    auto centre = [](int row, int column) { return QPointF(-5.3 + (column + 0.5) * 0.1, -2.2 + (row + 0.5) * 0.1); };
    int joins = 0, seams = 0;
    for (int row = 0; row < 44; ++row)
        for (int column = 0; column + 1 < 50; ++column) {
            const QColor a = f.at(centre(row, column)), b = f.at(centre(row, column + 1));
            if (a != b)
                continue;
            ++joins;
            seams += difference(f.at(centre(row, column) + QPointF(0.05, 0)), a) > 1;
        }
    EXPECT_GT(joins, 50);
    EXPECT_EQ(seams, 0);
}

TEST(OtherDrawings, CoverIsOneBitmapOfTheCoverSize)
{
    const scan::Scan s = scanned(QStringLiteral("portada"));
    expectBox(s, QRect(0, 0, 4045, 5400), QStringLiteral("portada"));
    ASSERT_EQ(s.bitmaps.size(), 1u);
    EXPECT_EQ(s.bitmaps[0].width, 337);
    EXPECT_EQ(s.bitmaps[0].height, 450);
    EXPECT_EQ(s.bitmaps[0].bitCount, 24);
    EXPECT_TRUE(s.texts.empty());
    EXPECT_TRUE(wmf::read(assets::drawing(u"portada")).ok());
}

TEST(OtherDrawings, Page85WindowDrawingHasThePageFormatAndFurniture)
{
    const scan::Scan s = scanned(QStringLiteral("ilu085_ventana"));
    expectBox(s, QRect(0, 0, 14420, 10820), QStringLiteral("ilu085_ventana"));
    ASSERT_FALSE(s.windows.empty());
    EXPECT_EQ(s.windows.front().second, QSize(5768, 4328));
    EXPECT_EQ(countAt(s, QStringLiteral("Ilusiones de contraste"), {250, 480}), 1);
    EXPECT_EQ(countAt(s, QStringLiteral("continúa"), {4896, 4128}), 1);
    EXPECT_GE(s.texts.size(), 5u);  // heading three times, "continúa", at least one line of text
}

TEST(OtherDrawings, Page39PicturesShareTheirBox)
{
    for (const char* name : {"ilu039_dib1", "ilu039_dib2"}) {
        const scan::Scan s = scanned(QString::fromLatin1(name));
        expectBox(s, QRect(0, 0, 4480, 2940), QString::fromLatin1(name));
        EXPECT_TRUE(wmf::read(assets::drawing(QString::fromLatin1(name))).ok()) << name;
    }
    EXPECT_NE(assets::drawing(u"ilu039_dib1"), assets::drawing(u"ilu039_dib2"));
}

// The pictures of pages 57 and 66 have the boxes and windows their controls are made for.
TEST(OtherDrawings, Page57And66PicturesHaveTheirBoxesAndWindows)
{
    const struct {
        const char* name;
        QRect box;
        QRect window;  // empty: not checked
    } cases[] = {
        {"ilu057_anillo", {0, 0, 5555, 5555}, {1773, 1053, 2222, 2222}},
        {"ilu057_izquierda", {0, 0, 2827, 5555}, {1773, 1053, 1108, 2222}},
        {"ilu057_derecha", {0, 0, 2802, 5555}, {2881, 1053, 1114, 2222}},
        {"ilu057_lapiz", {0, 0, 605, 10408}, {}},
        {"ilu066_norte", {0, 0, 620, 1340}, {0, 0, 248, 536}},
        {"ilu066_sur", {0, 0, 620, 1340}, {0, 0, 248, 536}},
        {"ilu066_este", {0, 0, 1340, 620}, {0, 0, 536, 248}},
        {"ilu066_oeste", {0, 0, 1340, 620}, {0, 0, 536, 248}},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const wmf::ReadResult read = wmf::read(assets::drawing(name));
        EXPECT_TRUE(read.ok() && read.warnings.isEmpty()) << c.name;
        const scan::Scan s = scanned(name);
        expectBox(s, c.box, name);
        ASSERT_FALSE(s.windows.empty()) << c.name;
        if (!c.window.isEmpty()) {
            EXPECT_EQ(QRect(s.windows.front().first, s.windows.front().second), c.window) << c.name;
        }
    }
    // The pencil is a picture computed by the program, not a figure of lines.
    EXPECT_EQ(scanned(QStringLiteral("ilu057_lapiz")).bitmaps.size(), 1u);
}

TEST(OtherDrawings, UnknownNamesGiveNothing)
{
    for (const char* name : {"", "ilu000", "ilu118", "ilu14", "portada.wmf", "../ilu001", "drawings/ilu001"})
        EXPECT_TRUE(assets::drawing(QString::fromLatin1(name)).isEmpty()) << name;
}

}  // namespace
