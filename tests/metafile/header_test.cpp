// The placeable header and the standard header, as the writer makes them and the reader takes them;
// the stretch of the bounding box onto the target.

#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

#include "helpers.h"

using namespace wmftest;

namespace {

quint16 word(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 dword(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

TEST(MetafileHeader, WriterFillsEveryHeaderField) {
    wmf::Writer w(QRect(-300, -200, 1300, 700), 576);
    const int pen = w.createPen(wmf::PenSolid, 3, Qt::red);
    const int brush = w.createBrush(Qt::blue);
    w.select(pen);
    w.select(brush);
    w.deleteObject(pen);
    w.createFont({.face = "Arial", .height = -40});  // takes the freed slot
    QPolygon many;
    for (int i = 0; i < 20; ++i) many << QPoint(i, i * i);
    w.polygon(std::span<const QPoint>(many.constData(), many.size()));
    const QByteArray b = w.finish();

    EXPECT_EQ(dword(b, 0), 0x9AC6CDD7u);
    EXPECT_EQ(word(b, 4), 0);
    EXPECT_EQ(qint16(word(b, 6)), -300);
    EXPECT_EQ(qint16(word(b, 8)), -200);
    EXPECT_EQ(qint16(word(b, 10)), 1000);
    EXPECT_EQ(qint16(word(b, 12)), 500);
    EXPECT_EQ(word(b, 14), 576);
    EXPECT_EQ(dword(b, 16), 0u);
    quint16 x = 0;
    for (int i = 0; i < 20; i += 2) x ^= word(b, i);
    EXPECT_EQ(word(b, 20), x);

    // Standard header: memory metafile, 9 words, version 3.0, total size, objects, largest record.
    EXPECT_EQ(word(b, 22), 1);
    EXPECT_EQ(word(b, 24), 9);
    EXPECT_EQ(word(b, 26), 0x0300);
    EXPECT_EQ(qint64(dword(b, 28)) * 2, b.size() - 22);
    EXPECT_EQ(word(b, 32), 2);  // two slots were ever in use at once
    quint32 largest = 0;
    int at = 40;
    quint16 last = 0xFFFF;
    while (at < b.size()) {
        const quint32 words = dword(b, at);
        ASSERT_GE(words, 3u);
        largest = std::max(largest, words);
        last = word(b, at + 4);
        at += int(words * 2);
    }
    EXPECT_EQ(at, b.size());
    EXPECT_EQ(last, 0) << "the last record is the end-of-file record";
    EXPECT_EQ(dword(b, 34), largest);
    EXPECT_EQ(largest, 3u + 1 + 20 * 2) << "the polygon is the largest record";
}

TEST(MetafileHeader, ReaderTakesNegativeBoundingBoxAndUnitsPerInch) {
    wmf::Writer w(QRect(-1440, -720, 2880, 1440), 1440);
    const wmf::ReadResult r = wmf::read(w.finish());
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.warnings.isEmpty()) << r.warnings.join('\n').toStdString();
    EXPECT_EQ(wmf::boundingBox(*r.document), QRect(-1440, -720, 2880, 1440));
    EXPECT_EQ(wmf::unitsPerInch(*r.document), 1440);

    wmf::Writer coarse(QRect(0, 0, 100, 50), 96);
    const wmf::ReadResult r2 = wmf::read(coarse.finish());
    ASSERT_TRUE(r2.ok());
    EXPECT_EQ(wmf::unitsPerInch(*r2.document), 96);
}

TEST(MetafileHeader, WrongChecksumIsAWarningAndTheDrawingIsStillShown) {
    wmf::Writer w = pictureWriter();
    w.select(w.createBrush(Qt::red));
    w.rectangle(QRect(0, 0, 1000, 1000));
    QByteArray b = w.finish();
    b[20] = char(b[20] ^ 0x5A);
    const wmf::ReadResult r = wmf::read(b);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.warnings.size(), 1);
    EXPECT_TRUE(r.warnings[0].contains("checksum"));
    EXPECT_TRUE(near(draw(*r.document, QSize(20, 20)).pixel(10, 10), Qt::red));
}

// The bounding box fills the target exactly, each axis scaled on its own, wherever the box lies.
TEST(MetafileHeader, BoundingBoxIsStretchedOntoTheTargetOnEachAxis) {
    for (const QRect box : {QRect(0, 0, 1000, 500), QRect(-600, -250, 1000, 500)}) {
        wmf::Writer w(box);  // no window record: logical units are the box's own
        w.select(w.createNullPen());
        w.select(w.createBrush(Qt::red));
        // Top-left quarter of the box.
        w.rectangle(QRect(box.left(), box.top(), box.width() / 2, box.height() / 2));
        const wmf::ReadResult r = wmf::read(w.finish());
        ASSERT_TRUE(r.ok());
        const QImage img = draw(*r.document, QSize(200, 400));
        EXPECT_TRUE(near(img.pixel(5, 5), Qt::red));
        EXPECT_TRUE(near(img.pixel(97, 197), Qt::red));
        EXPECT_TRUE(near(img.pixel(103, 197), Qt::white));
        EXPECT_TRUE(near(img.pixel(97, 203), Qt::white));
        EXPECT_EQ(inkBounds(img), QRect(0, 0, 100, 200));
    }
}

TEST(MetafileHeader, TargetOffsetAndPainterTransformAreHonoured) {
    wmf::Writer w = pictureWriter(100, 100);
    w.select(w.createNullPen());
    w.select(w.createBrush(Qt::blue));
    w.rectangle(QRect(0, 0, 100, 100));
    const wmf::ReadResult r = wmf::read(w.finish());
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.translate(10, 0);
    wmf::render(*r.document, p, QRectF(20, 30, 40, 20));
    p.end();
    EXPECT_EQ(inkBounds(img), QRect(30, 30, 40, 20));
}

}  // namespace
