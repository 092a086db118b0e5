// The page plan: one row per page, in order, with the facts the live pages and the families rely on,
// and PLAN.md as the plan generates it.

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "catalogue/plan.h"
#include "metafile/wmf_text.h"

namespace {

QString str(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

TEST(PagePlan, HasOneCompleteRowPerPageInOrder)
{
    const auto plan = catalogue::pagePlan();
    ASSERT_EQ(plan.size(), 117u);
    QSet<QString> titles;
    for (size_t i = 0; i < plan.size(); ++i) {
        const catalogue::PagePlan& p = plan[i];
        EXPECT_EQ(p.number, int(i) + 1);
        EXPECT_FALSE(p.title.empty()) << "page " << p.number;
        EXPECT_FALSE(p.text.empty()) << "page " << p.number;
        EXPECT_TRUE(p.year == 0 || !p.person.empty()) << "page " << p.number << ": a year without a person";
        EXPECT_FALSE(titles.contains(str(p.title))) << "page " << p.number << " repeats the title " << p.title;
        titles.insert(str(p.title));
    }
    EXPECT_FALSE(catalogue::planOf(0));
    EXPECT_FALSE(catalogue::planOf(118));
    ASSERT_TRUE(catalogue::planOf(117));
    EXPECT_EQ(catalogue::planOf(117)->number, 117);
}

TEST(PagePlan, NamesWhatTheLivePagesShow)
{
    struct Case {
        int page;
        const char* inTitleOrText;
    };
    const Case cases[] = {
        {3, "Müller-Lyer"}, {5, "vertical-horizontal"}, {6, "Sander"}, {6, "pantalla anterior"},
        {14, "Ponzo"}, {14, "“Comparar”"}, {27, "Poggendorff"}, {33, "cafetería"}, {39, "cuñas"},
        {56, "bandas grises"}, {57, "Anillo de Benussi"}, {66, "cruz"}, {88, "cuadro negro"},
        {103, "hélice"}, {104, "gira"}, {107, "espiral"}, {108, "tres bandas"}, {109, "cascada"},
        {98, "cascada"}, {110, "Postimagen"}, {111, "postimagen"},
    };
    for (const Case& c : cases) {
        const auto p = catalogue::planOf(c.page);
        ASSERT_TRUE(p);
        const QString all = str(p->title) + u' ' + catalogue::plainText(*p);
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.inTitleOrText), Qt::CaseInsensitive))
            << "page " << c.page << " should mention " << c.inTitleOrText;
    }
}

TEST(PagePlan, EveryTextSurvivesTheMetafileCharacterSet)
{
    for (const catalogue::PagePlan& p : catalogue::pagePlan())
        for (const QString& s : {str(p.title), str(p.person), str(p.text)})
            EXPECT_EQ(wmf::decodeText(wmf::encodeText(s, 0), 0), s) << "page " << p.number;
}

TEST(PagePlan, ParagraphsKeepForcedLineBreaks)
{
    const auto p = catalogue::planOf(14);
    ASSERT_TRUE(p);
    const QStringList paragraphs = catalogue::paragraphs(*p);
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_EQ(paragraphs[1].split(u'\n').size(), 5);  // the exercise text is set in five lines
    EXPECT_FALSE(catalogue::plainText(*p).contains(u'\n' + QString(u'\n') + u'\n'));
}

TEST(PagePlan, ItalicMarksPairUpWithinAParagraphAndLeaveThePlainText)
{
    const QChar mark(catalogue::kItalicMark);
    for (const catalogue::PagePlan& p : catalogue::pagePlan()) {
        for (const QString& paragraph : catalogue::paragraphs(p)) {
            const QStringList pieces = paragraph.split(mark);
            EXPECT_EQ(pieces.size() % 2, 1) << "page " << p.number << ": an italic run left open";
            // A run hugs its words: "*Teoría de los colores*", never "* Teoría*".
            for (qsizetype i = 1; i < pieces.size(); i += 2)
                EXPECT_TRUE(!pieces[i].isEmpty() && !pieces[i].front().isSpace() && !pieces[i].back().isSpace())
                    << "page " << p.number << ": \"" << pieces[i].toStdString() << "\"";
        }
        EXPECT_FALSE(catalogue::plainText(p).contains(mark)) << "page " << p.number;
    }
    const auto p75 = catalogue::planOf(75);
    ASSERT_TRUE(p75);
    EXPECT_TRUE(catalogue::plainText(*p75).contains(QStringLiteral("en su Teoría de los colores (1810).")));
}

TEST(PagePlan, PlanMdIsGeneratedFromThePlan)
{
    QFile file(QStringLiteral(ESPEJISMAR_SOURCE_DIR "/catalogue/PLAN.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), catalogue::planMarkdown().toStdString())
        << "catalogue/PLAN.md is out of date: run export-pages --plan catalogue/PLAN.md";
}

}  // namespace
