#pragma once
// Finding a page by what the reader remembers of it: a word of its title, of its family, of who
// described the illusion, of its text, or its number.

#include "pages.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace catalogue {

// Text as the search compares it: lower case and without accents ("Müller" -> "muller",
// "cafetería" -> "cafeteria", "Delbœuf" -> "delboeuf").
QString foldForSearch(const QString& text);

// The words of a text, folded: letters and digits between anything else ("Müller-Lyer, 1889" ->
// "muller", "lyer", "1889").
QStringList searchWords(const QString& text);

class PageSearch {
public:
    PageSearch();  // reads the page plan and the families

    // The pages that match, best first: the page whose number was typed alone, then the pages whose
    // title holds every word typed, then those whose family, attribution or text holds them, each
    // group in page order. A word typed matches every word that begins with it. A query without
    // words (empty, or only spaces and signs) gives no pages.
    std::vector<int> find(const QString& query) const;

private:
    struct Entry {
        int number;
        QStringList title;  // sorted, unique
        QStringList all;    // title, family, attribution and text; sorted, unique
    };
    std::vector<Entry> entries_;
};

// An entry as a screen reader reads it: "Página 14, Ilusión de Ponzo, Ilusiones de distorsión".
QString pageLabel(int number);
// Who described the page's illusion and when ("Mario Ponzo, 1911"); empty when the plan names nobody.
QString attribution(int number);

}  // namespace catalogue
