// Drawing: mapping, state, objects, shapes, text and bitmaps, checked on the pixels.

#include <QPainter>
#include <gtest/gtest.h>

#include "helpers.h"

using namespace wmftest;

namespace {

const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), black(0, 0, 0), white(255, 255, 255);

// A filled rectangle without outline.
void block(wmf::Writer& w, const QRect& r, const QColor& color) {
    const int pen = w.createNullPen();
    const int brush = w.createBrush(color);
    w.select(pen);
    w.select(brush);
    w.rectangle(r);
    w.deleteObject(pen);
    w.deleteObject(brush);
}

TEST(MetafileRender, WindowChangesInTheMiddleOfTheFile) {
    wmf::Writer w(QRect(0, 0, 1440, 1440));
    w.setWindowOrg({0, 0});
    w.setWindowExt({100, 100});
    block(w, QRect(0, 0, 50, 50), red);  // top-left quarter
    // A sub-picture: its own window over the same box.
    w.setWindowOrg({1000, 1000});
    w.setWindowExt({10, 10});
    block(w, QRect(1005, 1005, 5, 5), blue);  // bottom-right quarter
    const QImage img = draw(w.finish());
    EXPECT_TRUE(near(img.pixel(25, 25), red));
    EXPECT_TRUE(near(img.pixel(75, 75), blue));
    EXPECT_TRUE(near(img.pixel(75, 25), white));
}

TEST(MetafileRender, ViewportAndMapModes) {
    {  // viewport: window 0..10 onto the right half of the box, y upward
        wmf::Writer w(QRect(0, 0, 100, 100));
        w.setWindowOrg({0, 0});
        w.setWindowExt({10, 10});
        w.setViewportOrg({50, 100});
        w.setViewportExt({50, -100});
        block(w, QRect(0, 0, 10, 5), green);  // lower half of the right half
        const QImage img = draw(w.finish());
        EXPECT_EQ(inkBounds(img), QRect(50, 50, 50, 50));
    }
    {  // twips: y grows upward from the window origin, 1440 logical units to the inch
        wmf::Writer w(QRect(0, 0, 1440, 1440), 1440);
        w.setMapMode(wmf::MapTwips);
        w.setWindowOrg({0, 1440});
        block(w, QRect(0, 720, 720, 720), green);  // from y 720 up to 1440: the top half
        const QImage img = draw(w.finish());
        EXPECT_EQ(inkBounds(img), QRect(0, 0, 50, 50));
    }
    {  // isotropic: the smaller scale on both axes
        wmf::Writer w(QRect(0, 0, 200, 100));
        w.setMapMode(wmf::MapIsotropic);
        w.setWindowOrg({0, 0});
        w.setWindowExt({10, 10});
        w.setViewportOrg({0, 0});
        w.setViewportExt({200, 100});
        block(w, QRect(0, 0, 10, 10), green);
        const QImage img = draw(w.finish(), QSize(200, 100));
        EXPECT_EQ(inkBounds(img), QRect(0, 0, 100, 100));
    }
}

TEST(MetafileRender, SaveAndRestoreBringBackMappingObjectsAndClip) {
    wmf::Writer w = pictureWriter(100, 100);
    w.select(w.createNullPen());
    w.select(w.createBrush(red));
    w.saveDC();
    w.setWindowExt({200, 200});
    w.select(w.createBrush(blue));
    w.intersectClipRect(QRect(0, 0, 10, 10));
    w.saveDC();
    w.restoreDC(-2);  // back to the first state
    w.rectangle(QRect(50, 50, 50, 50));
    const QImage img = draw(w.finish());
    EXPECT_EQ(inkBounds(img), QRect(50, 50, 50, 50));
    EXPECT_TRUE(near(img.pixel(75, 75), red));
}

TEST(MetafileRender, ClipRectanglesIntersectAndExclude) {
    wmf::Writer w = pictureWriter(100, 100);
    w.intersectClipRect(QRect(20, 20, 60, 60));
    w.excludeClipRect(QRect(40, 40, 20, 20));
    block(w, QRect(0, 0, 100, 100), blue);
    const QImage img = draw(w.finish());
    EXPECT_EQ(inkBounds(img), QRect(20, 20, 60, 60));
    EXPECT_TRUE(near(img.pixel(50, 50), white));
    EXPECT_TRUE(near(img.pixel(25, 50), blue));
}

TEST(MetafileRender, FillModesAndShapes) {
    // A five-pointed star drawn in one stroke: its centre is inside with winding, outside with alternate.
    const QPoint star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    for (const int mode : {wmf::Alternate, wmf::Winding}) {
        wmf::Writer w = pictureWriter(100, 100);
        w.setPolyFillMode(mode);
        w.select(w.createNullPen());
        w.select(w.createBrush(red));
        w.polygon(star);
        const QImage img = draw(w.finish());
        EXPECT_TRUE(near(img.pixel(50, 50), mode == wmf::Winding ? red : white)) << mode;
        EXPECT_TRUE(near(img.pixel(50, 10), red));
    }
    {  // pie of the upper-right quarter: counter-clockwise from the right to the top
        wmf::Writer w = pictureWriter(100, 100);
        w.select(w.createNullPen());
        w.select(w.createBrush(green));
        w.pie(QRect(0, 0, 100, 100), {100, 50}, {50, 0});
        const QImage img = draw(w.finish());
        EXPECT_TRUE(near(img.pixel(70, 30), green));
        EXPECT_TRUE(near(img.pixel(30, 30), white));
        EXPECT_TRUE(near(img.pixel(70, 70), white));
    }
    {  // ellipse and round rectangle leave their corners empty
        wmf::Writer w = pictureWriter(100, 100);
        w.select(w.createNullPen());
        w.select(w.createBrush(blue));
        w.ellipse(QRect(0, 0, 50, 50));
        w.roundRect(QRect(50, 50, 50, 50), {40, 40});
        const QImage img = draw(w.finish());
        EXPECT_TRUE(near(img.pixel(25, 25), blue));
        EXPECT_TRUE(near(img.pixel(2, 2), white));
        EXPECT_TRUE(near(img.pixel(75, 75), blue));
        EXPECT_TRUE(near(img.pixel(52, 52), white));
    }
}

TEST(MetafileRender, PensLinesAndCurrentPosition) {
    wmf::Writer w = pictureWriter(100, 100);
    w.select(w.createPen(wmf::PenSolid, 10, red));
    w.moveTo({10, 50});
    w.lineTo({90, 50});
    w.lineTo({90, 90});  // continues from the end of the last line
    const QImage img = draw(w.finish());
    EXPECT_TRUE(near(img.pixel(50, 50), red));
    EXPECT_TRUE(near(img.pixel(90, 70), red));
    EXPECT_TRUE(near(img.pixel(50, 70), white));
    EXPECT_GE(countNear(img, red, 8), (80 + 40) * 9) << "ten units wide";
}

TEST(MetafileRender, Rop2XorInvertsWhatIsBelow) {
    wmf::Writer w = pictureWriter(100, 100);
    block(w, QRect(0, 0, 100, 100), red);
    w.setROP2(wmf::R2XorPen);
    w.select(w.createNullPen());
    w.select(w.createBrush(white));
    w.rectangle(QRect(0, 0, 50, 100));
    w.setROP2(wmf::R2Nop);
    w.rectangle(QRect(50, 0, 50, 100));  // draws nothing
    const QImage img = draw(w.finish());
    EXPECT_TRUE(near(img.pixel(25, 50), QColor(0, 255, 255)));
    EXPECT_TRUE(near(img.pixel(75, 50), red));
}

TEST(MetafileRender, HatchedBrushShowsBackgroundWhenOpaque) {
    for (const int mode : {wmf::Opaque, wmf::Transparent}) {
        wmf::Writer w = pictureWriter(100, 100);
        block(w, QRect(0, 0, 100, 100), blue);
        w.setBkMode(mode);
        w.setBkColor(green);
        w.select(w.createNullPen());
        w.select(w.createHatchBrush(wmf::HatchCross, red));
        w.rectangle(QRect(0, 0, 100, 100));
        const QImage img = draw(w.finish());
        EXPECT_GT(countNear(img, red, 8), 500);
        EXPECT_GT(countNear(img, mode == wmf::Opaque ? green : blue, 8), 3000) << mode;
    }
}

TEST(MetafileRender, BitmapsOfEveryDepthAndTheMaskRasterOperations) {
    QImage quad(2, 2, QImage::Format_Indexed8);
    quad.setColorTable({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)});
    quad.setPixel(0, 0, 0);
    quad.setPixel(1, 0, 1);
    quad.setPixel(0, 1, 2);
    quad.setPixel(1, 1, 3);
    for (int bits : {4, 8, 24, 32}) {
        wmf::Writer w = pictureWriter(100, 100);
        w.stretchDIBits(QRect(0, 0, 100, 100), QRect(0, 0, 2, 2), wmf::encodeDib(quad, bits));
        const QImage img = draw(w.finish());
        EXPECT_TRUE(near(img.pixel(10, 10), red, 12)) << bits;
        EXPECT_TRUE(near(img.pixel(90, 10), green, 12)) << bits;
        EXPECT_TRUE(near(img.pixel(10, 90), blue, 12)) << bits;
        EXPECT_TRUE(near(img.pixel(90, 90), black, 12)) << bits;
    }
    // A sprite over a yellow background: AND with a mask (white outside), then OR the sprite (black outside).
    QImage mask(2, 1, QImage::Format_Indexed8);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.setPixel(0, 0, 0);
    mask.setPixel(1, 0, 1);
    QImage sprite(2, 1, QImage::Format_RGB32);
    sprite.setPixel(0, 0, qRgb(0, 0, 255));
    sprite.setPixel(1, 0, qRgb(0, 0, 0));
    wmf::Writer w = pictureWriter(100, 100);
    block(w, QRect(0, 0, 100, 100), QColor(255, 255, 0));
    w.stretchDIBits(QRect(0, 0, 100, 50), QRect(0, 0, 2, 1), wmf::encodeDib(mask, 1), wmf::SrcAnd);
    w.stretchDIBits(QRect(0, 0, 100, 50), sprite, wmf::SrcPaint);
    w.stretchDIBits(QRect(0, 50, 100, 50), QRect(0, 0, 2, 1), wmf::encodeDib(mask, 1), wmf::SrcInvert);
    const QImage img = draw(w.finish());
    EXPECT_TRUE(near(img.pixel(10, 25), blue, 12));
    EXPECT_TRUE(near(img.pixel(90, 25), QColor(255, 255, 0), 12));
    EXPECT_TRUE(near(img.pixel(10, 75), QColor(255, 255, 0), 12));  // xor black: unchanged
    EXPECT_TRUE(near(img.pixel(90, 75), blue, 12));                 // xor white: inverted
}

TEST(MetafileRender, NegativeDestinationMirrorsTheBitmap) {
    QImage pair(2, 1, QImage::Format_RGB32);
    pair.setPixel(0, 0, qRgb(255, 0, 0));
    pair.setPixel(1, 0, qRgb(0, 0, 255));
    wmf::Writer w = pictureWriter(100, 100);
    w.stretchDIBits(QRect(100, 0, -100, 100), pair);
    const QImage img = draw(w.finish());
    EXPECT_TRUE(near(img.pixel(10, 50), blue, 12));
    EXPECT_TRUE(near(img.pixel(90, 50), red, 12));
}

// Ink of one string drawn with the given alignment at (500, 500) in a 1000-unit picture.
QRect textInk(int align, const QString& text = "HHHH", int escapement = 0, int extraOptions = 0) {
    wmf::Writer w = pictureWriter(1000, 1000);
    w.setBkMode(wmf::Transparent);
    w.setTextAlign(align);
    w.select(w.createFont({.face = "Arial", .height = -100, .escapement = escapement}));
    if (extraOptions)
        w.extTextOut({500, 500}, extraOptions, QRect(0, 0, 1000, 1000), text);
    else
        w.textOut({500, 500}, text);
    return inkBounds(draw(w.finish(), QSize(200, 200)));
}

TEST(MetafileRender, TextAlignmentPlacesTheReferencePoint) {
    const QRect leftTop = textInk(wmf::AlignLeft | wmf::AlignTop);
    ASSERT_FALSE(leftTop.isNull());
    // 100 logical units are 20 pixels; capitals are about 72 % of the em.
    EXPECT_NEAR(leftTop.height(), 14.5, 2);
    EXPECT_NEAR(leftTop.left(), 100, 2);
    EXPECT_GE(leftTop.top(), 100);
    const QRect rightBaseline = textInk(wmf::AlignRight | wmf::AlignBaseline);
    EXPECT_NEAR(rightBaseline.right(), 100, 2);
    EXPECT_NEAR(rightBaseline.bottom(), 99, 1.5);
    const QRect centreBottom = textInk(wmf::AlignCenter | wmf::AlignBottom);
    EXPECT_NEAR(centreBottom.center().x(), 100, 2);
    EXPECT_LT(centreBottom.bottom(), 98);
    // Escapement of 90 degrees: the text runs upward.
    const QRect up = textInk(wmf::AlignLeft | wmf::AlignBaseline, "HHHH", 900);
    EXPECT_GT(up.height(), 2 * up.width());
    EXPECT_LE(up.bottom(), 101);
}

TEST(MetafileRender, UpdateCurrentPositionChainsTextOutputs) {
    wmf::Writer w = pictureWriter(1000, 1000);
    w.setBkMode(wmf::Transparent);
    w.setTextAlign(wmf::AlignUpdateCP | wmf::AlignBaseline);
    w.select(w.createFont({.face = "Arial", .height = -100}));
    w.moveTo({100, 500});
    w.textOut({0, 0}, "HH");  // the point is ignored
    w.textOut({0, 0}, "HH");
    const QRect chained = inkBounds(draw(w.finish(), QSize(200, 200)));
    const QRect single = textInk(wmf::AlignLeft | wmf::AlignBaseline, "HHHH");
    EXPECT_NEAR(chained.width(), single.width(), 2);
    EXPECT_NEAR(chained.left(), 20, 2);
}

TEST(MetafileRender, ExtTextOutOpaqueClipAndSpacing) {
    {  // opaque rectangle in the background colour, text clipped to it
        wmf::Writer w = pictureWriter(1000, 1000);
        w.setBkColor(green);
        w.select(w.createFont({.face = "Arial", .height = -400}));
        w.extTextOut({0, 0}, wmf::TextOpaque | wmf::TextClipped, QRect(0, 0, 300, 200), "WWWW");
        const QImage img = draw(w.finish(), QSize(100, 100));
        EXPECT_EQ(inkBounds(img), QRect(0, 0, 30, 20));
        EXPECT_GT(countNear(img, black, 60), 20);
    }
    {  // spacing array: characters 300 units apart
        wmf::Writer w = pictureWriter(1000, 1000);
        w.setBkMode(wmf::Transparent);
        w.select(w.createFont({.face = "Arial", .height = -100}));
        const int dx[] = {300, 300, 300};
        w.extTextOut({0, 500}, 0, QRect(), "III", dx);
        const QRect ink = inkBounds(draw(w.finish(), QSize(100, 100)));
        EXPECT_NEAR(ink.width(), 61, 3);
    }
}

TEST(MetafileRender, FontHeightSignAndWidth) {
    auto ink = [](wmf::Font f) {
        wmf::Writer w = pictureWriter(1000, 1000);
        w.setBkMode(wmf::Transparent);
        w.setTextAlign(wmf::AlignBaseline);
        w.select(w.createFont(f));
        w.textOut({100, 800}, "HHH");
        return inkBounds(draw(w.finish(), QSize(500, 500)));
    };
    const QRect em = ink({.face = "Arial", .height = -200});
    const QRect cell = ink({.face = "Arial", .height = 200});
    EXPECT_LT(cell.height(), em.height()) << "a positive height counts the internal leading";
    const QRect narrow = ink({.face = "Arial", .height = -200, .width = 40});
    EXPECT_LT(narrow.width(), em.width() * 0.8);
    EXPECT_NEAR(narrow.height(), em.height(), 2);
    const QRect bold = ink({.face = "Arial", .height = -200, .weight = 700});
    EXPECT_GT(bold.width(), em.width());
}

}  // namespace
