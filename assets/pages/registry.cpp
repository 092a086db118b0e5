#include "layout.h"
#include "live_pictures.h"
#include "pages.h"

#include <array>
#include <utility>

namespace assets {
namespace {

// clang-format off
constexpr std::array kArtwork = {
    std::pair{1, &ilu001}, std::pair{2, &ilu002}, std::pair{3, &ilu003}, std::pair{4, &ilu004},
    std::pair{5, &ilu005}, std::pair{6, &ilu006}, std::pair{7, &ilu007}, std::pair{8, &ilu008},
    std::pair{9, &ilu009}, std::pair{10, &ilu010}, std::pair{11, &ilu011}, std::pair{12, &ilu012},
    std::pair{13, &ilu013}, std::pair{14, &ilu014}, std::pair{15, &ilu015}, std::pair{16, &ilu016},
    std::pair{17, &ilu017}, std::pair{18, &ilu018}, std::pair{19, &ilu019}, std::pair{20, &ilu020},
    std::pair{21, &ilu021}, std::pair{22, &ilu022}, std::pair{23, &ilu023}, std::pair{24, &ilu024},
    std::pair{25, &ilu025}, std::pair{26, &ilu026}, std::pair{27, &ilu027}, std::pair{28, &ilu028},
    std::pair{29, &ilu029}, std::pair{30, &ilu030}, std::pair{31, &ilu031}, std::pair{32, &ilu032},
    std::pair{33, &ilu033}, std::pair{34, &ilu034}, std::pair{35, &ilu035}, std::pair{36, &ilu036},
    std::pair{37, &ilu037}, std::pair{38, &ilu038}, std::pair{39, &ilu039}, std::pair{40, &ilu040},
    std::pair{41, &ilu041}, std::pair{42, &ilu042}, std::pair{43, &ilu043}, std::pair{44, &ilu044},
    std::pair{45, &ilu045}, std::pair{46, &ilu046}, std::pair{47, &ilu047}, std::pair{48, &ilu048},
    std::pair{49, &ilu049}, std::pair{50, &ilu050}, std::pair{51, &ilu051}, std::pair{52, &ilu052},
    std::pair{53, &ilu053}, std::pair{54, &ilu054}, std::pair{55, &ilu055}, std::pair{56, &ilu056},
    std::pair{57, &ilu057}, std::pair{58, &ilu058}, std::pair{59, &ilu059}, std::pair{60, &ilu060},
    std::pair{61, &ilu061}, std::pair{62, &ilu062}, std::pair{63, &ilu063}, std::pair{64, &ilu064},
    std::pair{65, &ilu065}, std::pair{66, &ilu066}, std::pair{67, &ilu067}, std::pair{68, &ilu068},
    std::pair{69, &ilu069}, std::pair{70, &ilu070}, std::pair{71, &ilu071}, std::pair{72, &ilu072},
    std::pair{73, &ilu073}, std::pair{74, &ilu074}, std::pair{75, &ilu075}, std::pair{76, &ilu076},
    std::pair{77, &ilu077}, std::pair{78, &ilu078}, std::pair{79, &ilu079}, std::pair{80, &ilu080},
    std::pair{81, &ilu081}, std::pair{82, &ilu082}, std::pair{83, &ilu083}, std::pair{84, &ilu084},
    std::pair{85, &ilu085}, std::pair{86, &ilu086}, std::pair{87, &ilu087}, std::pair{88, &ilu088},
    std::pair{89, &ilu089}, std::pair{90, &ilu090}, std::pair{91, &ilu091}, std::pair{92, &ilu092},
    std::pair{93, &ilu093}, std::pair{94, &ilu094}, std::pair{95, &ilu095}, std::pair{96, &ilu096},
    std::pair{97, &ilu097}, std::pair{98, &ilu098}, std::pair{99, &ilu099}, std::pair{100, &ilu100},
    std::pair{101, &ilu101}, std::pair{102, &ilu102}, std::pair{103, &ilu103}, std::pair{104, &ilu104},
    std::pair{105, &ilu105}, std::pair{106, &ilu106}, std::pair{107, &ilu107}, std::pair{108, &ilu108},
    std::pair{109, &ilu109}, std::pair{110, &ilu110}, std::pair{111, &ilu111}, std::pair{112, &ilu112},
    std::pair{113, &ilu113}, std::pair{114, &ilu114}, std::pair{115, &ilu115}, std::pair{116, &ilu116},
    std::pair{117, &ilu117},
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
    out.push_back({QStringLiteral("ilu057_anillo"), ilu057Ring()});
    out.push_back({QStringLiteral("ilu057_izquierda"), ilu057RingHalf(false)});
    out.push_back({QStringLiteral("ilu057_derecha"), ilu057RingHalf(true)});
    out.push_back({QStringLiteral("ilu057_lapiz"), ilu057Pencil()});
    out.push_back({QStringLiteral("ilu066_norte"), ilu066Arm(ArmSide::North)});
    out.push_back({QStringLiteral("ilu066_sur"), ilu066Arm(ArmSide::South)});
    out.push_back({QStringLiteral("ilu066_este"), ilu066Arm(ArmSide::East)});
    out.push_back({QStringLiteral("ilu066_oeste"), ilu066Arm(ArmSide::West)});
    return out;
}

}  // namespace assets
