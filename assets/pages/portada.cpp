// The cover picture: a many-coloured Fraser spiral, computed pixel by pixel into one bitmap.

#include <QImage>
#include <QtMath>
#include <cmath>

#include "metafile/wmf_writer.h"
#include "pages.h"

namespace assets {
namespace {

constexpr int kWidth = 337;
constexpr int kHeight = 450;
constexpr QRect kCoverBox{0, 0, 4045, 5400};

// Colour of one point of the design; (x, y) from the centre, in pixels.
QColor coverColour(double x, double y)
{
    const double r = std::hypot(x, y);
    const double a = std::atan2(y, x);
    if (r < 6)
        return QColor(250, 250, 240);
    const double u = std::log(r);  // rings are evenly spaced in log(r): the design looks the same at every scale
    const double ringStep = 0.22;
    const double ring = u / ringStep;
    const int ringIndex = int(std::floor(ring));
    const double inRing = ring - ringIndex;  // 0..1 across one ring

    // The twisted cord: a narrow band in the middle of each ring, made of tilted light and dark strands.
    if (inRing > 0.36 && inRing < 0.64) {
        const double strands = 48;
        const double twist = a / (2 * M_PI) * strands + (inRing - 0.5) * 2.2;
        const bool dark = (int(std::floor(twist)) % 2 + 2) % 2 == 0;
        return dark ? QColor(18, 16, 40) : QColor(255, 252, 236);
    }

    // Background: a checkerboard wound the other way, its hue turning with the radius.
    const double sectors = 24;
    const double cell = a / (2 * M_PI) * sectors - ring * 0.9;
    const bool even = (int(std::floor(cell)) + ringIndex) % 2 == 0;
    const int hue = int(std::fmod(200 + u * 95 + 360 * 10, 360));
    return even ? QColor::fromHsv(hue, 235, 235) : QColor::fromHsv((hue + 40) % 360, 150, 255);
}

QImage coverPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double cx = kWidth / 2.0;
    const double cy = kHeight / 2.0;
    constexpr int kSamples = 3;  // 3 x 3 supersampling keeps the strands smooth
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const QColor c = coverColour(px + (sx + 0.5) / kSamples - cx, py + (sy + 0.5) / kSamples - cy);
                    r += c.red();
                    g += c.green();
                    b += c.blue();
                }
            constexpr int n = kSamples * kSamples;
            image.setPixel(px, py, qRgb(r / n, g / n, b / n));
        }
    }
    return image;
}

}  // namespace

QByteArray cover()
{
    wmf::Writer writer(kCoverBox);
    writer.setWindowOrg({0, 0});
    writer.setWindowExt(kCoverBox.size());
    writer.stretchDIBits(kCoverBox, coverPicture());
    return writer.finish();
}

}  // namespace assets
