#pragma once
// The fonts of the atlas, by the names its screens use, and their mapping to installed faces.

#include <QFont>

class QPainter;
class QRect;

namespace shell {

struct FontSpec {
    const char* face;
    double points;
    int weight;  // 400 regular, 700 bold
    bool italic;
};

namespace fonts {
inline constexpr FontSpec kTitle{"Times New Roman", 36, 700, true};         // cover and index titles
inline constexpr FontSpec kCoverButton{"Times New Roman", 24, 700, true};   // "Iniciar", "Salir", the name
inline constexpr FontSpec kIndexExit{"Times New Roman", 18, 700, true};     // "Terminar y salir"
inline constexpr FontSpec kIndexEntry{"Times New Roman", 13.8, 700, true};  // the five family entries
inline constexpr FontSpec kPage{"MS Sans Serif", 7.8, 700, false};          // every page window
inline constexpr FontSpec kPageRegular{"MS Sans Serif", 7.8, 400, false};   // navigation bar, Label21
inline constexpr FontSpec kArialBold{"Arial", 7.8, 700, false};             // exercise texts
}  // namespace fonts

// "Times New Roman" and "Arial" become their metric-compatible free faces; "MS Sans Serif" a sans
// face of the same point size.
QString installedFace(const char* face);
// At the atlas's zoom: a font of z times the size at a zoom of z.
QFont toQFont(const FontSpec& font);

// Draws text in `rect` (widget pixels) with a font made by toQFont, wrapped and placed as it is at
// 100 % and scaled with the zoom: hinting makes text at a larger size a little wider than the
// larger rectangle, and a caption that fits at 100 % would wrap differently, or be cut, zoomed.
void drawTextAsDesigned(QPainter& p, const QRect& rect, int flags, const QString& text, const QFont& font);

}  // namespace shell
