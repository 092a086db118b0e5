#pragma once
// Units, colours and number conversions shared by every screen.
//
// Positions and sizes are twips (1440 to the inch). Colours are 0x00BBGGRR, or 0x800000nn for a
// colour of the desktop's scheme. Conversions to integers round halves to even and raise a
// run-time error when the result does not fit.

#include <QColor>
#include <QPointF>
#include <QRect>
#include <cstdint>
#include <stdexcept>
#include <string>

class QPalette;

namespace shell {

// A run-time error inside a handler: reported in a message box, then the program ends.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const std::string& what) : std::runtime_error(what) {}
};

using Colour = std::uint32_t;

inline constexpr Colour kWindowBackground = 0x80000005;
inline constexpr Colour kWindowText = 0x80000008;
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kGreen = 0x0000FF00;
inline constexpr Colour kDarkGreen = 0x00008000;
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kWhite = 0x00FFFFFF;

// The value of pi the screens compute with (not the exact constant): angles in whole degrees become
// value * kPi / 180.
inline constexpr double kPi = 3.14159;

// r + 256 g + 65536 b, each component 0 to 255.
constexpr Colour rgb(int r, int g, int b) {
    return Colour(r) + 256u * Colour(g) + 65536u * Colour(b);
}

// Explicit colours as they are; system colours from the palette (5 window background, 8 window text).
QColor toQColor(Colour c);
QColor toQColor(Colour c, const QPalette& palette);

// Twips per pixel: 1440 / (the display's logical dots per inch x the atlas's zoom); 15 at 96 dpi
// and 100 %. The display's part is read once from the primary screen; tests may pin it.
double twipsPerPixel();
void setTwipsPerPixel(double tpp);  // at 100 %

// The zoom of the whole atlas: 1 lays the screens out at the display's own resolution; z acts as
// a resolution z times the display's, so everything measured in twips, points or pixels grows
// z times (pen widths and dots too, so that a one-pixel line stays one of the atlas's pixels).
double zoom();
void setZoom(double z);
// A width given in the atlas's pixels (DrawWidth, BorderWidth, borders), in widget pixels.
int zoomedPixels(int pixels);
double zoomedPixels(double pixels);

// The atlas's own pixels are those of its layout at 100 %. The atlas pixel column (or row) a point
// given in twips lies in is the one that contains it, counted from the container's inner edge; at a
// zoom z, atlas pixel k spans widget pixels k z to (k + 1) z, as the page drawings scale. Line
// controls and drawing in twips place their points by it, so that at every zoom a line from x1 to
// x2 covers the atlas pixels of x1 and x2 and everything between, exactly where a drawing's shape
// over the same twips lies, and a line drawn up from x1 falls on the first of them.
int pixelAt(double twips);
// A rectangle of whole atlas pixels, in widget pixels at the zoom (its edges may fall inside a pixel).
QRectF atlasPixels(const QRect& atlas);

// Twips to whole pixels (nearest) and back.
int toPixels(double twips);
QRect toPixels(const QRect& twips);
double toTwips(double pixels);

// Coordinates as the drawing operations take them: single precision. The value goes through a float
// in memory, because an optimiser may drop the rounding of two doubles converted side by side (GCC
// 12 at -O2 turns such a pair into vector instructions and then folds the round trip away).
inline double toSingle(double v) {
    volatile float f = float(v);
    return f;
}
inline QPointF toSingle(QPointF p) {
    return {toSingle(p.x()), toSingle(p.y())};
}

// Conversions of screen code: nearest, halves to even; out of range is a run-time error.
std::int16_t toInt16(double v);
std::int32_t toInt32(double v);

}  // namespace shell
