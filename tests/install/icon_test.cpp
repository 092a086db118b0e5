// The icon installed for the desktop's menus against the window icon it is drawn after.

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

#include "assets/icons/app_icon.h"
#include "assets/icons/window_icon.xpm"

namespace {

const QRgb kEdge = qRgb(0x1A, 0x1A, 0x4A), kFrame = qRgb(0x30, 0x50, 0xC0), kMortar = qRgb(0x80, 0x80, 0x80);

QImage windowIcon() { return QImage(window_icon_xpm).convertToFormat(QImage::Format_RGB32); }

TEST(AppIcon, At32IsTheWindowIcon) {
    const QImage drawn = assets::appIcon(32), window = windowIcon();
    ASSERT_EQ(window.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(drawn.pixel(x, y), window.pixel(x, y)) << "pixel " << x << "," << y;
}

TEST(AppIcon, AtMultiplesOf32EveryPixelBecomesASquare) {
    const QImage window = windowIcon();
    for (int size : {64, 128, 256}) {
        const QImage drawn = assets::appIcon(size);
        ASSERT_EQ(drawn.size(), QSize(size, size));
        const int k = size / 32;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(drawn.pixel(x, y), window.pixel(x / k, y / k)) << size << " px, pixel " << x << "," << y;
    }
}

// Where a row of the image changes from black to white or back.
std::vector<int> tileEdges(const QImage& img, int y) {
    std::vector<int> edges;
    for (int x = 1; x < img.width(); ++x) {
        const QRgb a = img.pixel(x - 1, y), b = img.pixel(x, y);
        const bool tileA = a == qRgb(0, 0, 0) || a == qRgb(255, 255, 255);
        const bool tileB = b == qRgb(0, 0, 0) || b == qRgb(255, 255, 255);
        if (tileA && tileB && a != b)
            edges.push_back(x);
    }
    return edges;
}

TEST(AppIcon, AtEverySizeTheFrameTheFourMortarLinesAndTheShiftedCoursesShow) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage img = assets::appIcon(size);
        ASSERT_EQ(img.size(), QSize(size, size));
        EXPECT_EQ(img.pixel(0, 0), kEdge);
        EXPECT_EQ(img.pixel(size - 1, size / 2), kEdge);
        // Down the middle: the blue frame at both ends, four courses each closed by grey mortar.
        std::vector<std::pair<int, int>> courses;  // rows of tiles: first, last
        int mortarLines = 0, start = -1;
        bool frameTop = false, frameBottom = false;
        const int mid = size / 2;
        for (int y = 0; y < size; ++y) {
            const QRgb c = img.pixel(mid, y);
            const bool tile = c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255);
            if (c == kFrame)
                (mortarLines == 0 ? frameTop : frameBottom) = true;
            if (tile && start < 0)
                start = y;
            if (!tile && start >= 0) {
                courses.push_back({start, y - 1});
                start = -1;
            }
            if (c == kMortar && (y == 0 || img.pixel(mid, y - 1) != kMortar))
                ++mortarLines;
        }
        EXPECT_TRUE(frameTop);
        EXPECT_TRUE(frameBottom);
        EXPECT_EQ(mortarLines, 4);
        ASSERT_EQ(courses.size(), 4u);
        // Each course has black and white tiles, and no two neighbouring courses line up.
        for (size_t i = 0; i < courses.size(); ++i) {
            const auto edges = tileEdges(img, courses[i].first);
            EXPECT_GE(edges.size(), 3u) << "course " << i;
            EXPECT_EQ(edges, tileEdges(img, courses[i].second)) << "course " << i << " is one course";
            if (i > 0) {
                EXPECT_NE(edges, tileEdges(img, courses[i - 1].first)) << "courses " << i - 1 << " and " << i;
            }
        }
    }
}

}  // namespace
