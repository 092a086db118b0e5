#include "layout.h"
#include "pages.h"

#include <array>
#include <utility>

namespace assets {
namespace {

// clang-format off
constexpr std::array kArtwork = {
    std::pair{3, &ilu003},
    std::pair{6, &ilu006},
    std::pair{14, &ilu014},
    std::pair{27, &ilu027},
    std::pair{33, &ilu033},
    std::pair{39, &ilu039},
    std::pair{56, &ilu056},
    std::pair{57, &ilu057},
    std::pair{66, &ilu066},
    std::pair{85, &ilu085},
    std::pair{88, &ilu088},
    std::pair{103, &ilu103},
    std::pair{104, &ilu104},
    std::pair{107, &ilu107},
    std::pair{108, &ilu108},
    std::pair{109, &ilu109},
};
// clang-format on

}  // namespace

PageArtwork artworkFor(int number)
{
    for (const auto& [n, artwork] : kArtwork)
        if (n == number)
            return artwork;
    return nullptr;
}

QByteArray pageDrawing(int number)
{
    Page page(number);
    if (PageArtwork artwork = artworkFor(number))
        artwork(page);
    else
        placeholder(page);
    return page.finish();
}

std::vector<NamedDrawing> allDrawings()
{
    std::vector<NamedDrawing> out;
    for (int n = 1; n <= 117; ++n)
        out.push_back({QStringLiteral("ilu%1").arg(n, 3, 10, QLatin1Char('0')), pageDrawing(n)});
    out.push_back({QStringLiteral("portada"), cover()});
    out.push_back({QStringLiteral("ilu085_ventana"), ilu085Window()});
    out.push_back({QStringLiteral("ilu039_dib1"), ilu039Picture(false)});
    out.push_back({QStringLiteral("ilu039_dib2"), ilu039Picture(true)});
    return out;
}

}  // namespace assets
