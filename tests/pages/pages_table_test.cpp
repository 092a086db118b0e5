#include "catalogue/pages.h"

#include <gtest/gtest.h>

using namespace catalogue;

TEST(PagesTable, NumbersCaptionsAndScreenNames) {
    for (int n = 1; n <= kPageCount; ++n) {
        EXPECT_EQ(page(n).number, n);
        if (n != 100) {
            EXPECT_EQ(caption(n), QStringLiteral("     Espejismar      ") + QString::number(n));
        }
    }
    EXPECT_EQ(caption(100), "     Espejismar I     100");
    EXPECT_EQ(screenName(7), "ilu007");
    EXPECT_EQ(screenName(117), "ilu117");
    EXPECT_THROW(page(0), std::out_of_range);
    EXPECT_THROW(page(118), std::out_of_range);
}

TEST(PagesTable, FamiliesCoverTheirRangesAndOpenWhereTheIndexSays) {
    struct Range {
        int first, last;
        Family family;
        int opens;
        const char* heading;
    } ranges[] = {
        {1, 42, Family::Distorsion, 1, "Ilusiones de distorsión"},
        {43, 51, Family::Ambiguedad, 43, "Ilusiones de ambigüedad"},
        {52, 95, Family::Contraste, 52, "Ilusiones de contraste"},
        {96, 109, Family::Movimiento, 96, "Ilusiones de movimiento y profundidad"},
        {110, 117, Family::Postimagen, 111, "Postimagen"},
    };
    for (const Range& r : ranges) {
        for (int n = r.first; n <= r.last; ++n)
            EXPECT_EQ(page(n).family, r.family) << n;
        EXPECT_EQ(firstPageOf(r.family), r.opens);
        EXPECT_EQ(familyHeading(r.family), QString::fromUtf8(r.heading));
    }
}

TEST(PagesTable, LivePagesAndDepartures) {
    const int live[] = {3, 6, 14, 27, 33, 39, 56, 57, 66, 88, 103, 104, 107, 108, 109};
    int count = 0;
    for (int n = 1; n <= kPageCount; ++n)
        count += page(n).live;
    EXPECT_EQ(count, 15);
    for (int n : live)
        EXPECT_TRUE(page(n).live) << n;

    struct Departure {
        int n;
        shell::TwipsRect picture1;
    } rects[] = {{18, {360, -120, 8880, 6240}}, {43, {0, 0, 8880, 6240}}, {46, {720, -240, 8880, 6240}},
                 {91, {360, 0, 8880, 6340}}, {1, {360, 0, 8880, 6240}}};
    for (const Departure& d : rects) {
        const auto& r = page(d.n).picture1;
        EXPECT_EQ((std::array{r.left, r.top, r.width, r.height}),
                  (std::array{d.picture1.left, d.picture1.top, d.picture1.width, d.picture1.height}))
            << d.n;
    }
    for (int n = 1; n <= kPageCount; ++n) {
        EXPECT_EQ(page(n).pictureInPicture2, n == 31) << n;
        EXPECT_EQ(page(n).navigationFirst, n == 31) << n;
        EXPECT_EQ(page(n).windowPicture != nullptr, n == 85) << n;
        EXPECT_EQ(page(n).extraButtons != Page::ExtraButtons::None, n == 39 || n == 56) << n;
    }
}
