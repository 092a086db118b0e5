// Finding pages: what a reader types and the pages it must give first.

#include "catalogue/search.h"

#include <gtest/gtest.h>

namespace {

using catalogue::PageSearch;

std::string show(const std::vector<int>& pages) {
    std::string out;
    for (int p : pages)
        out += std::to_string(p) + " ";
    return out;
}

TEST(Matching, FoldsCaseAndAccents) {
    const std::pair<const char*, const char*> cases[] = {
        {"Müller-Lyer", "muller-lyer"}, {"cafetería", "cafeteria"}, {"AMBIGÜEDAD", "ambiguedad"},
        {"Delbœuf", "delboeuf"},        {"Índice", "indice"},       {"niño", "nino"},
    };
    for (auto [text, folded] : cases)
        EXPECT_EQ(catalogue::foldForSearch(QString::fromUtf8(text)), QString::fromUtf8(folded)) << text;
    EXPECT_EQ(catalogue::searchWords(QStringLiteral("Franz Carl Müller-Lyer, 1889.")),
              (QStringList{"franz", "carl", "muller", "lyer", "1889"}));
}

TEST(Matching, GivesTheExpectedPagesFirst) {
    const PageSearch search;
    struct Case {
        const char* query;
        std::vector<int> first;  // the first pages, in this order
    };
    const Case cases[] = {
        {"muller", {2, 3, 41}},           // titles first, in page order; then the texts
        {"MÜLLER-LYER", {2, 3, 41}},      // case and accents, and a word with a hyphen
        {"müller lyer", {2, 3, 41}},      // every word must be there
        {"ponzo", {14}},
        {"Ponz", {14}},                   // a word is found by its beginning
        {"cafeteria", {30, 31, 33}},      // "cafetería" without its accent
        {"café", {30, 31, 33}},
        {"ambiguedad", {43}},             // the title of page 43, then the family (44 to 51) and texts
        {"88", {88}},                     // a page number alone
        {" 014 ", {14}},
        {"1911", {14}},                   // the year of the attribution
        {"Bristol", {30}},                // a word that is only in a page's text
        {"Gregory Heard", {30}},          // the attribution
        {"teoria colores", {75}},         // the words of a title set in italics
        {"Fliegende Blätter", {47}},
        {"arcturus", {86}},
    };
    for (const Case& c : cases) {
        const std::vector<int> got = search.find(QString::fromUtf8(c.query));
        ASSERT_GE(got.size(), c.first.size()) << c.query << ": " << show(got);
        EXPECT_EQ(std::vector<int>(got.begin(), got.begin() + std::ptrdiff_t(c.first.size())), c.first)
            << c.query << ": " << show(got);
    }
}

TEST(Matching, OrdersNumberThenTitlesThenTexts) {
    const PageSearch search;
    // "ambiguedad": page 43's title holds it; the family holds the pages 44 to 51 after it.
    const std::vector<int> family = search.find(QStringLiteral("ambiguedad"));
    for (int p = 44; p <= 51; ++p)
        EXPECT_NE(std::find(family.begin(), family.end(), p), family.end()) << p;
    // Text matches come in page order after every title match: "muller" is in the titles of 2, 3
    // and 41 and in the text of page 4 (Brentano), which comes after 41.
    const std::vector<int> muller = search.find(QStringLiteral("muller"));
    const auto at4 = std::find(muller.begin(), muller.end(), 4);
    ASSERT_NE(at4, muller.end());
    EXPECT_GT(at4 - muller.begin(), 2);
    EXPECT_TRUE(std::is_sorted(at4, muller.end()));
    // A number names its page first, once, and out of range it is a word like any other.
    const std::vector<int> n = search.find(QStringLiteral("30"));
    EXPECT_EQ(n.front(), 30);
    EXPECT_EQ(std::count(n.begin(), n.end(), 30), 1);
    EXPECT_TRUE(search.find(QStringLiteral("118")).empty() || search.find(QStringLiteral("118")).front() != 118);
}

TEST(Matching, NothingMatchesGivesNoPages) {
    const PageSearch search;
    for (const char* q : {"xyzzy", "ponzo xyzzy", "", "   ", "¿?"})
        EXPECT_TRUE(search.find(QString::fromUtf8(q)).empty()) << q;
}

TEST(Matching, ReadsEachEntryOut) {
    EXPECT_EQ(catalogue::pageLabel(14), QStringLiteral("Página 14, Ilusión de Ponzo, Ilusiones de distorsión"));
    EXPECT_EQ(catalogue::attribution(14), QStringLiteral("Mario Ponzo, 1911"));
    EXPECT_TRUE(catalogue::pageLabel(0).isEmpty());
}

}  // namespace
