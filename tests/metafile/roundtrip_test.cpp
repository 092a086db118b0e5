// What the writer writes, the reader reads back command for command.

#include <gtest/gtest.h>

#include "helpers.h"
#include "wmf_text.h"

using namespace wmftest;
namespace c = wmf::cmd;

namespace {

wmf::Box box(int l, int t, int r, int b) { return wmf::Box{l, t, r, b}; }

TEST(MetafileRoundTrip, EveryWriterCallComesBackAsItsCommand) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(2, 0, qRgb(0, 0, 255));
    image.setPixel(0, 1, qRgb(10, 20, 30));
    image.setPixel(1, 1, qRgb(40, 50, 60));
    image.setPixel(2, 1, qRgb(70, 80, 90));

    const wmf::Font font{.face = "Times New Roman", .height = -96, .width = 40, .escapement = 900,
                         .weight = 700, .italic = true, .underline = true, .charset = 0};
    const QPoint tri[] = {{1, 2}, {3, 4}, {5, -6}};
    const std::vector<QPolygon> polys = {QPolygon({QPoint(0, 0), QPoint(9, 0), QPoint(9, 9)}),
                                         QPolygon({QPoint(-1, -1), QPoint(-2, -3), QPoint(-4, -4), QPoint(0, 7)})};
    const int dx[] = {10, 11, 12};

    wmf::Writer w(QRect(0, 0, 14420, 10820));
    w.setMapMode(wmf::MapAnisotropic);
    w.setWindowOrg({192, 172});
    w.setWindowExt({5432, 4023});
    w.setViewportOrg({-5, 6});
    w.setViewportExt({700, -800});
    w.offsetWindowOrg({3, -4});
    w.offsetViewportOrg({-7, 8});
    w.scaleWindowExt(1, 2, 3, 4);
    w.scaleViewportExt(5, 6, 7, 8);
    const int pen = w.createPen(wmf::PenDash | wmf::PenEndCapFlat, 7, QColor(1, 2, 3));
    const int hatch = w.createHatchBrush(wmf::HatchDiagCross, QColor(4, 5, 6));
    const int solid = w.createBrush(QColor(7, 8, 9));
    const int nullBrush = w.createNullBrush();
    const int pattern = w.createPatternBrush(image);
    const int f = w.createFont(font);
    const QColor paletteColors[] = {Qt::red, Qt::green};
    const int palette = w.createPalette(paletteColors);
    w.select(pen);
    w.select(f);
    w.selectPalette(palette);
    w.deleteObject(nullBrush);
    w.setTextColor(QColor(10, 20, 30));
    w.setBkColor(QColor(40, 50, 60));
    w.setBkMode(wmf::Transparent);
    w.setTextAlign(wmf::AlignBaseline | wmf::AlignCenter | wmf::AlignUpdateCP);
    w.setPolyFillMode(wmf::Winding);
    w.setROP2(wmf::R2XorPen);
    w.setTextCharExtra(3);
    w.saveDC();
    w.intersectClipRect(QRect(10, 20, 30, 40));
    w.excludeClipRect(QRect(-10, -20, 5, 5));
    w.restoreDC(-1);
    w.moveTo({100, 200});
    w.lineTo({-300, 400});
    w.polyline(tri);
    w.polygon(tri);
    w.polyPolygon(polys);
    w.rectangle(QRect(10, 20, 100, 50));
    w.roundRect(QRect(10, 20, 100, 50), {15, 25});
    w.ellipse(QRect(-10, -20, 30, 40));
    w.arc(QRect(0, 0, 100, 100), {100, 50}, {50, 0});
    w.pie(QRect(0, 0, 100, 100), {0, 50}, {50, 100});
    w.chord(QRect(0, 0, 100, 100), {50, 0}, {0, 50});
    w.setPixel({5, 6}, QColor(200, 100, 50));
    w.textOut({250, 480}, QString::fromUtf8("Índice"));
    w.extTextOut({4896, 4128}, wmf::TextOpaque | wmf::TextClipped, QRect(4800, 4000, 500, 200), "abc", dx);
    w.extTextOut({1, 2}, 0, QRect(), QString::fromUtf8("¿año?"));
    w.stretchDIBits(QRect(100, 200, 300, -400), image, wmf::SrcAnd);
    w.dibStretchBlt(QRect(0, 0, 6, 4), QRect(1, 0, 2, 2), wmf::encodeDib(image, 32), wmf::SrcPaint);
    w.dibBitBlt(QRect(7, 8, 2, 1), QPoint(1, 1), wmf::encodeDib(image, 24), wmf::SrcInvert);
    w.patBlt(QRect(1, 2, 3, 4), wmf::PatInvert);
    w.select(solid);
    w.select(hatch);
    w.select(pattern);

    const wmf::ReadResult r = wmf::read(w.finish());
    ASSERT_TRUE(r.ok()) << r.error->message.toStdString();
    EXPECT_TRUE(r.warnings.isEmpty()) << r.warnings.join('\n').toStdString();

    wmf::Brush hatchBrush{.style = wmf::BrushHatched, .color = QColor(4, 5, 6), .hatch = wmf::HatchDiagCross};
    wmf::Brush solidBrush{.style = wmf::BrushSolid, .color = QColor(7, 8, 9)};
    wmf::Brush emptyBrush{.style = wmf::BrushNull, .color = Qt::black};
    wmf::Brush patternBrush{.style = wmf::BrushDibPattern, .pattern = image};
    // Rows of a bottom-up bitmap: source y counts from the bottom in the file, from the top here.
    const std::vector<wmf::Command> expected = {
        c::SetMapMode{wmf::MapAnisotropic},
        c::SetWindowOrg{{192, 172}},
        c::SetWindowExt{{5432, 4023}},
        c::SetViewportOrg{{-5, 6}},
        c::SetViewportExt{{700, -800}},
        c::OffsetWindowOrg{{3, -4}},
        c::OffsetViewportOrg{{-7, 8}},
        c::ScaleWindowExt{1, 2, 3, 4},
        c::ScaleViewportExt{5, 6, 7, 8},
        c::CreatePen{{wmf::PenDash | wmf::PenEndCapFlat, 7, QColor(1, 2, 3)}},
        c::CreateBrush{hatchBrush},
        c::CreateBrush{solidBrush},
        c::CreateBrush{emptyBrush},
        c::CreateBrush{patternBrush},
        c::CreateFont{font},
        c::CreatePalette{{QColor(Qt::red), QColor(Qt::green)}},
        c::SelectObject{pen},
        c::SelectObject{f},
        c::SelectPalette{palette},
        c::DeleteObject{nullBrush},
        c::SetTextColor{QColor(10, 20, 30)},
        c::SetBkColor{QColor(40, 50, 60)},
        c::SetBkMode{wmf::Transparent},
        c::SetTextAlign{wmf::AlignBaseline | wmf::AlignCenter | wmf::AlignUpdateCP},
        c::SetPolyFillMode{wmf::Winding},
        c::SetROP2{wmf::R2XorPen},
        c::SetTextCharExtra{3},
        c::SaveDC{},
        c::IntersectClipRect{box(10, 20, 40, 60)},
        c::ExcludeClipRect{box(-10, -20, -5, -15)},
        c::RestoreDC{-1},
        c::MoveTo{{100, 200}},
        c::LineTo{{-300, 400}},
        c::Polyline{QPolygon({QPoint(1, 2), QPoint(3, 4), QPoint(5, -6)})},
        c::Polygon{QPolygon({QPoint(1, 2), QPoint(3, 4), QPoint(5, -6)})},
        c::PolyPolygon{polys},
        c::Rectangle{box(10, 20, 110, 70)},
        c::RoundRect{box(10, 20, 110, 70), {15, 25}},
        c::Ellipse{box(-10, -20, 20, 20)},
        c::Arc{box(0, 0, 100, 100), {100, 50}, {50, 0}},
        c::Pie{box(0, 0, 100, 100), {0, 50}, {50, 100}},
        c::Chord{box(0, 0, 100, 100), {50, 0}, {0, 50}},
        c::SetPixel{{5, 6}, QColor(200, 100, 50)},
        c::TextOut{{250, 480}, QByteArray("\xCDndice")},
        c::ExtTextOut{{4896, 4128}, wmf::TextOpaque | wmf::TextClipped, box(4800, 4000, 5300, 4200), "abc", {10, 11, 12}},
        c::ExtTextOut{{1, 2}, 0, wmf::Box{}, QByteArray("\xBF" "a\xF1o?"), {}},
        c::Bitmap{wmf::fn::StretchDib, {100, 200, 300, -400}, {0, 0, 3, 2}, wmf::SrcAnd, image},
        c::Bitmap{wmf::fn::DibStretchBlt, {0, 0, 6, 4}, {1, 0, 2, 2}, wmf::SrcPaint, image},
        c::Bitmap{wmf::fn::DibBitBlt, {7, 8, 2, 1}, {1, 0, 2, 1}, wmf::SrcInvert, image},
        c::PatBlt{{1, 2, 3, 4}, wmf::PatInvert},
        c::SelectObject{solid},
        c::SelectObject{hatch},
        c::SelectObject{pattern},
    };
    const auto& got = r.document->commands();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(got[i] == expected[i]) << "command " << i;
    EXPECT_EQ(r.document->header().objectCount, 7);
}

TEST(MetafileRoundTrip, Windows1252TextKeepsItsAccents) {
    const QString text = QString::fromUtf8("Índice ñandú ¿qué? “comillas” ‘simples’ — 10 € … Œuvre");
    const QByteArray bytes = wmf::encodeText(text, 0);
    EXPECT_EQ(bytes.size(), text.size()) << "one byte per character";
    EXPECT_EQ(quint8(bytes[0]), 0xCD);                             // Í
    EXPECT_EQ(quint8(bytes[bytes.indexOf("comillas") - 1]), 0x93);  // “
    EXPECT_EQ(wmf::decodeText(bytes, 0), text);
    // Other character sets go through the system's converters: Cyrillic (204) is Windows-1251.
    const QString cyrillic = QString::fromUtf8("Иллюзия");
    const QByteArray cp1251 = wmf::encodeText(cyrillic, 204);
    EXPECT_EQ(quint8(cp1251[0]), 0xC8);
    EXPECT_EQ(wmf::decodeText(cp1251, 204), cyrillic);

    wmf::Writer w = pictureWriter();
    w.select(w.createFont({.face = "Arial", .height = -100, .charset = 0}));
    w.textOut({0, 0}, text);
    const wmf::ReadResult r = wmf::read(w.finish());
    ASSERT_TRUE(r.ok());
    const auto* t = std::get_if<c::TextOut>(&r.document->commands().back());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(wmf::decodeText(t->text, 0), text);
}

TEST(MetafileRoundTrip, DibsOfEveryDepthDecodeToTheSamePixels) {
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) indexed.setPixel(x, y, (x + y) % 2);
    for (int bits : {1, 4, 8, 24, 32}) {
        const QByteArray dib = wmf::encodeDib(indexed, bits);
        ASSERT_FALSE(dib.isEmpty()) << bits;
        wmf::Writer w = pictureWriter();
        w.stretchDIBits(QRect(0, 0, 5, 3), QRect(0, 0, 5, 3), dib);
        const wmf::ReadResult r = wmf::read(w.finish());
        ASSERT_TRUE(r.ok());
        const auto* b = std::get_if<c::Bitmap>(&r.document->commands().back());
        ASSERT_NE(b, nullptr) << bits;
        EXPECT_EQ(b->image, indexed.convertToFormat(QImage::Format_RGB32)) << bits << " bits";
    }
}

}  // namespace
