// What the illusions of the page drawings rest on, measured in the rendered page: two patches
// that must look different are painted in exactly the same colour, or in colours of one luminance.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "assets/drawings.h"
#include "metafile/wmf.h"

namespace {

// The page as the export draws it: 1920 x 1349 pixels, the reader's aspect.
const QImage& rendered(int page)
{
    static std::map<int, QImage> cache;
    auto it = cache.find(page);
    if (it != cache.end())
        return it->second;
    QImage image(1920, 1349, QImage::Format_RGB32);
    image.fill(Qt::white);
    const wmf::ReadResult read = wmf::read(assets::drawing(QStringLiteral("ilu%1").arg(page, 3, 10, QLatin1Char('0'))));
    if (read.document) {
        QPainter painter(&image);
        wmf::render(*read.document, painter, QRectF(image.rect()));
    }
    return cache.emplace(page, image).first->second;
}

// The colour of a patch of 7 x 7 pixels around a point given in logical page units; invalid when
// the patch is not of one colour.
std::optional<QRgb> patch(int page, QPointF logical)
{
    const QImage& image = rendered(page);
    const QPoint centre(int(logical.x() * image.width() / 5768), int(logical.y() * image.height() / 4328));
    const QRgb first = image.pixel(centre);
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (image.pixel(centre + QPoint(dx, dy)) != first)
                return std::nullopt;
    return first;
}

QString hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

// Relative luminance of an sRGB colour, 0 to 1.
double luminance(QRgb c)
{
    auto linear = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

enum class Match {
    Colour,     // exactly the same colour
    Luminance,  // different colours of the same luminance, within 5 %
};

TEST(PageMeasures, PatchesThatLookDifferentAreAlike)
{
    const struct {
        int page;
        Match match;
        const char* what;
        QPointF a, b;  // logical page units
    } cases[] = {
        {70, Match::Colour, "an orange bar among yellow stripes and one among blue stripes", {1652, 2345}, {4116, 2345}},
        {71, Match::Colour, "square A in the open and square B in the shadow", {4389, 3128}, {3380, 2663}},
        {72, Match::Colour, "the grey check in a black check's place and the one in a white check's", {1703, 3093}, {4062, 3093}},
        {75, Match::Luminance, "the red floor and the grey shadow the white lamp alone lights", {3154, 1765}, {4867, 3224}},
    };
    for (const auto& c : cases) {
        const auto a = patch(c.page, c.a), b = patch(c.page, c.b);
        ASSERT_TRUE(a && b) << "page " << c.page << ", " << c.what << ": a patch is not of one colour";
        const std::string detail = "page " + std::to_string(c.page) + ", " + c.what + ": " + hex(*a).toStdString() +
                                   " against " + hex(*b).toStdString();
        if (c.match == Match::Colour) {
            EXPECT_EQ(*a, *b) << detail;
        } else {
            EXPECT_NE(*a, *b) << detail;
            EXPECT_NEAR(luminance(*a) / luminance(*b), 1.0, 0.05) << detail;
        }
    }
}

}  // namespace
