#pragma once
// The page plan of the atlas: what each of the 117 pages presents and the Spanish text it shows.
//
// The plan is the one place where a page's words live. The drawings are generated from it at
// build time, PLAN.md is generated from it for proofreading, and the shell can hand a page's text
// to screen readers as the description of its picture.
//
// Texts are UTF-8. A blank line ("\n\n") separates paragraphs; a single "\n" inside a paragraph is
// a forced line break, used where a page's wording is set line by line. The title of a book, a
// work of art or a periodical stands between two asterisks ("su *Teoría de los colores*"): the
// drawings set it in italics, and every other reader takes the text without the asterisks.

#include <QString>
#include <optional>
#include <span>
#include <string_view>

namespace catalogue {

struct PagePlan {
    int number = 0;           // 1..117
    std::string_view title;   // the illusion, or aspect of it, that the page presents
    std::string_view person;  // who described it, only where well established; empty otherwise
    int year = 0;             // year of that description; 0 when not well established
    std::string_view text;    // the explanation printed on the page
};

// All 117 pages in order, page 1 first.
std::span<const PagePlan> pagePlan();

// The plan of one page, or nothing for a number outside 1..117.
std::optional<PagePlan> planOf(int number);

// How the page's figure is built, after its published construction (proportions, elements,
// angles, luminances, size on the page); empty for a page that has no such note.
std::string_view construction(int number);

// The mark that opens and closes an italic run of a page text.
inline constexpr char16_t kItalicMark = u'*';

// A page text without its italic marks.
QString withoutMarkup(QString text);

// The paragraphs of a page text, each with its forced line breaks kept as '\n' and its italic marks.
QStringList paragraphs(const PagePlan& page);

// The whole text of a page as one plain string (paragraphs separated by blank lines, no italic
// marks), e.g. for the accessible description of the page picture and the search.
QString plainText(const PagePlan& page);

// A Markdown table of the whole plan, the content of catalogue/PLAN.md.
QString planMarkdown();

}  // namespace catalogue
