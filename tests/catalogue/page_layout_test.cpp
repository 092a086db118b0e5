// The layout of every page drawing, measured with the faces the renderer uses: no line of text runs
// past the logical window or over another line, and every page has ink where its text and its
// figure are.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <cmath>
#include <set>

#include "assets/drawings.h"
#include "assets/textblock.h"
#include "metafile/wmf.h"
#include "metafile_scan.h"

namespace {

QString pageName(int n) { return QStringLiteral("ilu%1").arg(n, 3, 10, QLatin1Char('0')); }

// The box a text run covers in logical units, from its alignment and the measuring font.
QRectF textBox(const scan::TextRun& t)
{
    const QFontMetricsF m(assets::measuringFont(t.font.face, t.font.height, t.font.weight, t.font.italic));
    const double width = m.horizontalAdvance(t.text);
    double x = t.origin.x();
    if ((t.align & 6) == 6)
        x -= width / 2;
    else if (t.align & 2)
        x -= width;
    double top = t.origin.y();
    if ((t.align & 24) == 24)
        top -= m.ascent();
    else if (t.align & 8)
        top -= m.ascent() + m.descent();
    return QRectF(x, top, width, m.ascent() + m.descent());
}

bool isHeadingShadow(const scan::TextRun& t) { return t.origin == QPoint(266, 496) || t.origin == QPoint(262, 492); }

struct PageText {
    QRect window;
    std::vector<std::pair<QString, QRectF>> boxes;  // every run but the heading's shadows
    std::vector<bool> isPageText;  // per box: the page's own text, not a small label inside a figure
};

// The heading, the title with its person, the body text and "continúa" are set in Times New Roman
// or in Arial of 115 units and more; labels that name parts of a figure are smaller Arial.
bool isPageTextRun(const scan::TextRun& t)
{
    return t.font.face.startsWith(QLatin1String("Times")) || std::abs(t.font.height) >= 115;
}

PageText pageText(int n)
{
    const scan::Result r = scan::read(assets::drawing(pageName(n)));
    PageText out;
    if (!r.scan || r.scan->windows.empty()) {
        ADD_FAILURE() << "page " << n << " unreadable";
        return out;
    }
    // The window the content is drawn in: page 115 sets a window of its own first and then the one
    // every page shares.
    out.window = QRect(r.scan->windows.back().first, r.scan->windows.back().second);
    for (const scan::TextRun& t : r.scan->texts)
        if (!isHeadingShadow(t) && !t.text.trimmed().isEmpty()) {
            out.boxes.push_back({t.text, textBox(t)});
            out.isPageText.push_back(isPageTextRun(t));
        }
    return out;
}

TEST(PageLayout, NoLineRunsPastTheWindowOrOverAnother)
{
    for (int n = 1; n <= 117; ++n) {
        const PageText page = pageText(n);
        const QRectF window(page.window);
        for (size_t i = 0; i < page.boxes.size(); ++i) {
            const auto& [text, box] = page.boxes[i];
            EXPECT_TRUE(window.contains(box)) << "page " << n << ": \"" << text.toStdString() << "\" leaves the window";
            for (size_t j = i + 1; j < page.boxes.size(); ++j) {
                const QRectF overlap = box.intersected(page.boxes[j].second);
                EXPECT_TRUE(overlap.width() < 1 || overlap.height() < 1)
                    << "page " << n << ": \"" << text.toStdString() << "\" overlaps \""
                    << page.boxes[j].first.toStdString() << "\"";
            }
        }
    }
}

// Pages whose figures are live controls in front of the picture, and the two pages whose texts are
// live labels too: their drawings hold less.
const std::set<int> kFigureIsLive{3, 6, 27, 33, 39, 56, 57, 66, 88, 103, 107, 109};
const std::set<int> kTextIsLive{3, 27};

TEST(PageLayout, EveryPageHasInkInItsTextAndFigureAreas)
{
    for (int n = 1; n <= 117; ++n) {
        const wmf::ReadResult read = wmf::read(assets::drawing(pageName(n)));
        ASSERT_TRUE(read.document) << "page " << n;
        const PageText page = pageText(n);
        // One pixel for every five logical units.
        QImage image(page.window.width() / 5, page.window.height() / 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            wmf::render(*read.document, painter, QRectF(image.rect()));
        }
        auto toPixels = [&](const QRectF& r) {
            return QRectF((r.topLeft() - page.window.topLeft()) / 5, r.size() / 5).toAlignedRect().intersected(image.rect());
        };
        // Text: ink inside the boxes of the body text (neither the heading nor "continúa").
        int textInk = 0;
        std::vector<QRect> textAreas;
        for (const auto& [text, box] : page.boxes) {
            const QRect px = toPixels(box.adjusted(-40, -40, 40, 40));
            textAreas.push_back(px);
            if (box.top() < 600 || text == QStringLiteral("continúa"))
                continue;
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x)
                    textInk += image.pixel(x, y) != qRgb(255, 255, 255);
        }
        // Figure: ink outside every text box.
        int figureInk = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255))
                    continue;
                const QPoint p(x, y);
                figureInk += std::none_of(textAreas.begin(), textAreas.end(), [&](const QRect& r) { return r.contains(p); });
            }
        if (!kTextIsLive.count(n)) {
            EXPECT_GT(textInk, 50) << "page " << n << " shows no text";
        }
        if (!kFigureIsLive.count(n)) {
            EXPECT_GT(figureInk, 400) << "page " << n << " shows no figure";
        }
    }
}

TEST(PageLayout, NoFigureIsDrawnOverTheText)
{
    for (int n = 1; n <= 117; ++n) {
        const QByteArray figuresOnly = scan::withoutText(assets::drawing(pageName(n)));
        const wmf::ReadResult read = wmf::read(figuresOnly);
        ASSERT_TRUE(read.document) << "page " << n;
        const PageText page = pageText(n);
        QImage image(page.window.width() / 5, page.window.height() / 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            wmf::render(*read.document, painter, QRectF(image.rect()));
        }
        for (const auto& [text, box] : page.boxes) {
            // Shrunk by a pixel's worth, so that a figure edge just touching a line does not count.
            const QRect px = QRectF((box.topLeft() - page.window.topLeft()) / 5, box.size() / 5)
                                 .adjusted(2, 2, -2, -2).toAlignedRect().intersected(image.rect());
            int ink = 0;
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x)
                    ink += image.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_LT(ink, 10) << "page " << n << ": a figure covers \"" << text.toStdString() << "\"";
        }
    }
}

// A figure keeps a margin of 30 logical units from every line of the page's text, "continúa"
// included: closer, the reader takes the two for one thing, or the text looks crowded. Labels inside
// a figure are part of it and may stand close to what they name.
TEST(PageLayout, FiguresKeepClearOfThePageText)
{
    constexpr double kClearance = 30;
    constexpr double kScale = 2.5;  // logical units per pixel
    std::vector<int> crowded;
    for (int n = 1; n <= 117; ++n) {
        const wmf::ReadResult read = wmf::read(scan::withoutText(assets::drawing(pageName(n))));
        ASSERT_TRUE(read.document) << "page " << n;
        const PageText page = pageText(n);
        QImage image(int(page.window.width() / kScale), int(page.window.height() / kScale), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            wmf::render(*read.document, painter, QRectF(image.rect()));
        }
        bool pageCrowded = false;
        for (size_t i = 0; i < page.boxes.size(); ++i) {
            if (!page.isPageText[i])
                continue;
            const auto& [text, box] = page.boxes[i];
            // A pixel of slack for the rasterising of edges.
            const double margin = kClearance - kScale;
            const QRectF zone = box.adjusted(-margin, -margin, margin, margin);
            const QRect px = QRectF((zone.topLeft() - page.window.topLeft()) / kScale, zone.size() / kScale)
                                 .toAlignedRect().intersected(image.rect());
            int ink = 0;
            QPoint first;
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    if (qRed(c) < 250 || qGreen(c) < 250 || qBlue(c) < 250) {
                        if (ink++ == 0)
                            first = QPoint(int(x * kScale), int(y * kScale)) + page.window.topLeft();
                    }
                }
            if (ink > 0) {
                pageCrowded = true;
                ADD_FAILURE() << "page " << n << ": a figure comes within " << kClearance << " units of \""
                              << text.toStdString() << "\" (near logical " << first.x() << ", " << first.y() << ")";
            }
        }
        if (pageCrowded)
            crowded.push_back(n);
    }
    QStringList list;
    for (int n : crowded)
        list << QString::number(n);
    EXPECT_TRUE(crowded.empty()) << "pages with a figure too close to their text: " << list.join(u' ').toStdString();
}

}  // namespace
