#include "units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace shell {

QColor toQColor(Colour c, const QPalette& palette) {
    if (c & 0x80000000u) {
        switch (c & 0xFFu) {
        case 5: return palette.color(QPalette::Active, QPalette::Base);
        case 8: return palette.color(QPalette::Active, QPalette::Text);
        case 15: return palette.color(QPalette::Active, QPalette::Button);
        case 18: return palette.color(QPalette::Active, QPalette::ButtonText);
        default: return palette.color(QPalette::Active, QPalette::Window);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QColor toQColor(Colour c) {
    return toQColor(c, QGuiApplication::palette());
}

namespace {
double g_twipsPerPixel = 0;  // at 100 %; 0: not read from the screen yet
double g_zoom = 1;
}

double twipsPerPixel() {
    if (g_twipsPerPixel <= 0) {
        double dpi = 96;
        if (auto* s = QGuiApplication::primaryScreen(); s && s->logicalDotsPerInch() > 0)
            dpi = s->logicalDotsPerInch();
        g_twipsPerPixel = 1440.0 / dpi;
    }
    return g_twipsPerPixel / g_zoom;
}

void setTwipsPerPixel(double tpp) {
    g_twipsPerPixel = tpp;
}

int pixelAt(double twips) {
    return int(std::floor(twips / (twipsPerPixel() * g_zoom)));
}

QRectF atlasPixels(const QRect& atlas) {
    return QRectF(atlas.left() * g_zoom, atlas.top() * g_zoom, atlas.width() * g_zoom, atlas.height() * g_zoom);
}

double zoom() {
    return g_zoom;
}

void setZoom(double z) {
    g_zoom = z > 0 ? z : 1;
}

int zoomedPixels(int pixels) {
    return std::max(1, int(std::lround(pixels * g_zoom)));
}

double zoomedPixels(double pixels) {
    return pixels * g_zoom;
}

int toPixels(double twips) {
    return int(std::lround(twips / twipsPerPixel()));
}

QRect toPixels(const QRect& t) {
    const int l = toPixels(t.left()), top = toPixels(t.top());
    // Right and bottom edges are converted on their own so that neighbours stay flush.
    const int r = toPixels(double(t.left()) + t.width()), b = toPixels(double(t.top()) + t.height());
    return QRect(l, top, r - l, b - top);
}

double toTwips(double pixels) {
    return pixels * twipsPerPixel();
}

namespace {
template <class Int>
Int roundToInt(double v) {
    if (std::isnan(v))
        throw RuntimeError("Error en tiempo de ejecución: desbordamiento");
    const double r = std::nearbyint(v);  // the default rounding mode: nearest, halves to even
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        throw RuntimeError("Error en tiempo de ejecución: desbordamiento");
    return Int(r);
}
}  // namespace

std::int16_t toInt16(double v) { return roundToInt<std::int16_t>(v); }
std::int32_t toInt32(double v) { return roundToInt<std::int32_t>(v); }

}  // namespace shell
