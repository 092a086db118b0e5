// The drawings built into the program: every page drawing has the format, bounding box, window
// and furniture of its page; the cover, the page-85 window drawing and the page-39 pictures have
// theirs; names that are not drawings give nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <QFontMetricsF>
#include <QSet>
#include <QString>

#include "assets/drawings.h"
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
    // figures fill the page under the title, print theirs under the live buttons.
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
            EXPECT_GE(top, 1030) << "page " << n << ": the text starts too high";
            EXPECT_LE(top, 1090) << "page " << n << ": the text starts too low";
        }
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
