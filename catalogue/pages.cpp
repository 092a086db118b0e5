#include "pages.h"

#include <stdexcept>

namespace catalogue {

namespace {

constexpr shell::TwipsRect kPicture1{360, 0, 8880, 6240};

constexpr bool isLive(int n) {
    for (int live : {3, 6, 14, 27, 33, 39, 56, 57, 66, 88, 103, 104, 107, 108, 109})
        if (n == live)
            return true;
    return false;
}

constexpr Family familyFor(int n) {
    return n <= 42 ? Family::Distorsion
         : n <= 51 ? Family::Ambiguedad
         : n <= 95 ? Family::Contraste
         : n <= 109 ? Family::Movimiento
                    : Family::Postimagen;
}

constexpr Page makePage(int n) {
    Page p{n, familyFor(n), isLive(n), kPicture1, false, false, nullptr, Page::ExtraButtons::None};
    switch (n) {
    case 18: p.picture1 = {360, -120, 8880, 6240}; break;
    case 31: p.pictureInPicture2 = true; p.navigationFirst = true; break;
    case 39: p.extraButtons = Page::ExtraButtons::InsidePicture1; break;
    case 43: p.picture1 = {0, 0, 8880, 6240}; break;
    case 46: p.picture1 = {720, -240, 8880, 6240}; break;
    case 56: p.extraButtons = Page::ExtraButtons::OnWindow; break;
    case 85: p.windowPicture = "ilu085_ventana"; break;
    case 91: p.picture1 = {360, 0, 8880, 6340}; break;
    default: break;
    }
    return p;
}

constexpr auto kPages = [] {
    std::array<Page, kPageCount> pages{};
    for (int n = 1; n <= kPageCount; ++n)
        pages[n - 1] = makePage(n);
    return pages;
}();

}  // namespace

const Page& page(int number) {
    if (number < 1 || number > kPageCount)
        throw std::out_of_range("page number out of range");
    return kPages[number - 1];
}

Family familyOf(int number) {
    return familyFor(number);
}

QString familyHeading(Family family) {
    switch (family) {
    case Family::Distorsion: return QStringLiteral("Ilusiones de distorsión");
    case Family::Ambiguedad: return QStringLiteral("Ilusiones de ambigüedad");
    case Family::Contraste: return QStringLiteral("Ilusiones de contraste");
    case Family::Movimiento: return QStringLiteral("Ilusiones de movimiento y profundidad");
    case Family::Postimagen: return QStringLiteral("Postimagen");
    }
    return {};
}

QString screenName(int number) {
    return QStringLiteral("ilu%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString caption(int number) {
    if (number == 100)
        return QStringLiteral("     Espejismar I     100");
    return QStringLiteral("     Espejismar      %1").arg(number);
}

int firstPageOf(Family family) {
    switch (family) {
    case Family::Distorsion: return 1;
    case Family::Ambiguedad: return 43;
    case Family::Contraste: return 52;
    case Family::Movimiento: return 96;
    case Family::Postimagen: return 111;
    }
    return 1;
}

}  // namespace catalogue
