#include "search.h"

#include "plan.h"

#include <algorithm>

namespace catalogue {

namespace {

QString str(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Sorted and unique, so that a prefix is found by a binary search.
QStringList sortedUnique(QStringList words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

bool hasWordStartingWith(const QStringList& sorted, const QString& prefix) {
    auto it = std::lower_bound(sorted.begin(), sorted.end(), prefix);
    return it != sorted.end() && it->startsWith(prefix);
}

bool hasAll(const QStringList& sorted, const QStringList& prefixes) {
    return std::all_of(prefixes.begin(), prefixes.end(), [&](const QString& p) { return hasWordStartingWith(sorted, p); });
}

}  // namespace

QString foldForSearch(const QString& text) {
    // Compatibility decomposition splits accents from their letters (and ligatures such as "ﬁ");
    // the accents go. Letters that are two letters in Spanish spelling become those two.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        switch (c.unicode()) {
        case 0x0152: case 0x0153: out += QLatin1String("oe"); break;  // Œ œ
        case 0x00C6: case 0x00E6: out += QLatin1String("ae"); break;  // Æ æ
        case 0x00DF: out += QLatin1String("ss"); break;               // ß
        default: out += c.toCaseFolded(); break;
        }
    }
    return out;
}

QStringList searchWords(const QString& text) {
    const QString folded = foldForSearch(text);
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const bool inWord = i < folded.size() && folded[i].isLetterOrNumber();
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            words << folded.mid(start, i - start);
            start = -1;
        }
    }
    return words;
}

PageSearch::PageSearch() {
    entries_.reserve(kPageCount);
    for (const PagePlan& p : pagePlan()) {
        const QStringList title = searchWords(str(p.title));
        QStringList all = title;
        all << searchWords(familyHeading(familyOf(p.number))) << searchWords(attribution(p.number))
            << searchWords(plainText(p));
        entries_.push_back({p.number, sortedUnique(title), sortedUnique(all)});
    }
}

std::vector<int> PageSearch::find(const QString& query) const {
    const QStringList words = searchWords(query);
    if (words.isEmpty())
        return {};
    std::vector<int> pages;
    // A number alone: that page first.
    bool isNumber = false;
    const int typed = query.trimmed().toInt(&isNumber);
    const int numbered = isNumber && typed >= 1 && typed <= kPageCount ? typed : 0;
    if (numbered)
        pages.push_back(numbered);
    for (const Entry& e : entries_)
        if (e.number != numbered && hasAll(e.title, words))
            pages.push_back(e.number);
    for (const Entry& e : entries_)
        if (e.number != numbered && !hasAll(e.title, words) && hasAll(e.all, words))
            pages.push_back(e.number);
    return pages;
}

QString attribution(int number) {
    const auto plan = planOf(number);
    if (!plan || plan->person.empty())
        return {};
    return plan->year ? QStringLiteral("%1, %2").arg(str(plan->person)).arg(plan->year) : str(plan->person);
}

QString pageLabel(int number) {
    const auto plan = planOf(number);
    if (!plan)
        return {};
    return QStringLiteral("Página %1, %2, %3").arg(number).arg(str(plan->title), familyHeading(familyOf(number)));
}

}  // namespace catalogue
