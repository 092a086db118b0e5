// Italic runs in the page texts: the layout measures each run in its own font and breaks lines
// across runs, and the drawings set the marked titles in italic text records without the marks.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include "assets/drawings.h"
#include "assets/layout.h"
#include "assets/textblock.h"
#include "catalogue/plan.h"
#include "metafile/wmf.h"
#include "metafile_scan.h"

namespace {

using assets::TextStyle;

double advance(const TextStyle& style, const QString& text, bool italic)
{
    TextStyle s = style;
    s.italic = italic;
    return assets::textWidth(s, text);
}

struct ExpectedRun {
    const char* text;
    bool italic;
};

TEST(TextRuns, EachRunIsMeasuredInItsOwnFontAndLinesBreakAcrossRuns)
{
    const TextStyle roman = assets::style::body;
    TextStyle italic = roman;
    italic.italic = true;
    const QString title = QStringLiteral("Teoría de los colores");
    // The fonts really differ, or the test could not tell one from the other.
    ASSERT_GT(std::abs(advance(roman, title, true) - advance(roman, title, false)), 5);

    // Just wide enough for "en su " in roman and "Teoría de" in italics: the title breaks after "de".
    const double narrow = advance(roman, QStringLiteral("en su "), false) + advance(roman, QStringLiteral("Teoría de"), true) + 1;
    struct Case {
        const char* text;
        TextStyle style;
        double width;
        std::vector<std::vector<ExpectedRun>> lines;
    };
    const Case cases[] = {
        {"su *Teoría de los colores* (1810)", roman, 4000,
         {{{"su ", false}, {"Teoría de los colores", true}, {" (1810)", false}}}},
        {"en su *Teoría de los colores*.", roman, narrow,
         {{{"en su ", false}, {"Teoría de", true}}, {{"los colores", true}, {".", false}}}},
        // A mark inside a word: the comma after the title stays roman.
        {"como *Arcturus II*, de 1966", roman, 4000,
         {{{"como ", false}, {"Arcturus II", true}, {", de 1966", false}}}},
        // In an italic style the marked run is set in roman.
        {"la *revista* alemana", italic, 4000, {{{"la ", true}, {"revista", false}, {" alemana", true}}}},
        // A paragraph break inside the run keeps it italic on the next paragraph.
        {"una *obra\n\nen dos* partes", roman, 4000,
         {{{"una ", false}, {"obra", true}}, {{"en dos", true}, {" partes", false}}}},
        {"sin marcas", roman, 4000, {{{"sin marcas", false}}}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const assets::WrappedText w = assets::wrapText(text, c.style, QPointF(100, 200), c.width);
        ASSERT_EQ(w.lines.size(), c.lines.size()) << c.text;
        double widest = 0;
        for (size_t i = 0; i < w.lines.size(); ++i) {
            const assets::TextLine& line = w.lines[i];
            ASSERT_EQ(line.runs.size(), c.lines[i].size()) << c.text << ", line " << i;
            QString joined;
            double x = 100;
            for (size_t j = 0; j < line.runs.size(); ++j) {
                const assets::TextRun& run = line.runs[j];
                EXPECT_EQ(run.text, QString::fromUtf8(c.lines[i][j].text)) << c.text << ", line " << i;
                EXPECT_EQ(run.italic, c.lines[i][j].italic) << c.text << ", run " << run.text.toStdString();
                EXPECT_NEAR(run.x, x, 1e-6) << c.text << ", run " << run.text.toStdString();
                x += advance(c.style, run.text, run.italic);
                joined += run.text;
            }
            EXPECT_EQ(line.text, joined) << c.text;
            EXPECT_LE(x - 100, c.width) << c.text << ", line " << i;
            widest = std::max(widest, x - 100);
        }
        EXPECT_NEAR(w.widest, widest, 1e-6) << c.text;
    }
}

// The columns of a picture that hold ink.
std::vector<int> inkColumns(const QImage& image)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                columns.push_back(x);
                break;
            }
    return columns;
}

// The drawing rendered as the reader shows a page: stretched wider than its logical window.
QImage rendered(const assets::Canvas& canvas)
{
    const wmf::ReadResult read = wmf::read(canvas.finish());
    EXPECT_TRUE(read.document);
    QImage image(1920, 1349, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (read.document) {
        QPainter painter(&image);
        wmf::render(*read.document, painter, QRectF(image.rect()));
    }
    return image;
}

TEST(TextRuns, CanvasWritesEachRunInItsFontRightAfterTheOneBeforeAsDrawn)
{
    const TextStyle roman = assets::style::body;
    const QString prefix = QStringLiteral("El dibujo apareció en 1892 en la revista alemana");
    const double narrow = advance(roman, prefix + u' ', false) + advance(roman, QStringLiteral("Fliegende"), true) + 1;
    assets::Canvas mixed(assets::kPageBox, assets::kPageWindow);
    mixed.textBlock(prefix + QStringLiteral(" *Fliegende Blätter*"), roman, QPointF(250, 1000), narrow);

    // One record per run, each in its own font; a line wholly in italics too.
    const scan::Result r = scan::read(mixed.finish());
    ASSERT_TRUE(r.scan);
    ASSERT_EQ(r.scan->texts.size(), 3u);
    const std::pair<QString, bool> expected[] = {{prefix + u' ', false}, {QStringLiteral("Fliegende"), true}, {QStringLiteral("Blätter"), true}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.scan->texts[i].text, expected[i].first);
        EXPECT_EQ(r.scan->texts[i].font.italic, expected[i].second) << expected[i].first.toStdString();
    }

    // Drawn stretched, the text is narrower than it measures; the italic run still follows the
    // roman one at a space's distance, not where the measure put it.
    assets::Canvas alone(assets::kPageBox, assets::kPageWindow);
    alone.textBlock(prefix, roman, QPointF(250, 1000), narrow);
    const std::vector<int> romanInk = inkColumns(rendered(alone));
    const std::vector<int> mixedInk = inkColumns(rendered(mixed));
    ASSERT_FALSE(romanInk.empty());
    const int romanEnd = romanInk.back();
    const auto italicStart = std::find_if(mixedInk.begin(), mixedInk.end(), [&](int x) { return x > romanEnd + 1; });
    ASSERT_NE(italicStart, mixedInk.end());
    const double space = advance(roman, QStringLiteral(" "), false) * 1349.0 / assets::kPageWindow.height();
    EXPECT_GT(*italicStart - romanEnd, space * 0.5);
    EXPECT_LT(*italicStart - romanEnd, space * 1.6);
}

QStringList words(const QString& text) { return text.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts); }

TEST(TextRuns, DrawingsSetTheMarkedTitlesInItalicsAndShowNoMark)
{
    // The words between marks in each page text, and whether the plan marks any title at all.
    int marked = 0;
    for (const catalogue::PagePlan& p : catalogue::pagePlan()) {
        const QString text = QString::fromUtf8(p.text.data(), qsizetype(p.text.size()));
        const QStringList pieces = text.split(QChar(catalogue::kItalicMark));
        QStringList italicWords;
        for (qsizetype i = 1; i < pieces.size(); i += 2)
            italicWords << words(pieces[i]);
        marked += pieces.size() > 1;

        const scan::Result r = scan::read(assets::drawing(QStringLiteral("ilu%1").arg(p.number, 3, 10, QLatin1Char('0'))));
        ASSERT_TRUE(r.scan) << "page " << p.number;
        QSet<QString> drawnItalic;
        for (const scan::TextRun& t : r.scan->texts) {
            EXPECT_FALSE(t.text.contains(QChar(catalogue::kItalicMark))) << "page " << p.number << ": \"" << t.text.toStdString() << "\"";
            if (t.font.italic && t.font.face == QLatin1String(assets::style::body.face) &&
                std::abs(t.font.height) == assets::style::body.height)
                for (const QString& word : words(t.text))
                    drawnItalic.insert(word);
        }
        for (const QString& word : italicWords)
            EXPECT_TRUE(drawnItalic.contains(word)) << "page " << p.number << ": \"" << word.toStdString() << "\" is not in italics";
    }
    EXPECT_GE(marked, 3);  // the periodical of 47, the book of 75 and the painting of 86 at least
}

}  // namespace
