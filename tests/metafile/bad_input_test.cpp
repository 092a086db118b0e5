// Truncated, malformed and hostile files: an error with a reason and an offset, or a partial drawing,
// and never a crash, a hang or a runaway allocation.

#include <QPainter>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

#include "helpers.h"

using namespace wmftest;

namespace {

constexpr int FirstRecord = 40;

void putWord(QByteArray& b, int at, quint16 v) { qToLittleEndian<quint16>(v, b.data() + at); }
void putDword(QByteArray& b, int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); }

// A small valid file: one brush and a rectangle.
QByteArray valid() {
    wmf::Writer w = pictureWriter(100, 100);
    w.select(w.createBrush(Qt::red));
    w.rectangle(QRect(10, 10, 80, 80));
    return w.finish();
}

// A file whose first record (after the window records) is `body` under `function`.
QByteArray withRecord(quint16 function, const QByteArray& body, int objects = 1) {
    wmf::Writer w = pictureWriter(100, 100);
    w.record(function, body);
    QByteArray b = w.finish();
    putWord(b, 32, quint16(objects));
    return b;
}

QByteArray words(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) {
        char w[2];
        qToLittleEndian<quint16>(quint16(v), w);
        b.append(w, 2);
    }
    return b;
}

struct Case {
    const char* name;
    std::function<QByteArray()> bytes;
    const char* error;  // expected in the message; nullptr: reads without error
    qint64 offset;      // where the error is reported; -1: anywhere
    bool partial;       // a document comes back along with the error
    const char* warning = nullptr;
};


std::vector<Case> cases() {
    const int afterWindow = FirstRecord + 10 + 10;  // SetWindowOrg and SetWindowExt come first
    return {
        {"empty file", [] { return QByteArray(); }, "empty", 0, false},
        {"wrong key", [] { QByteArray b = valid(); b[0] = 0x01; return b; }, "key", 0, false},
        {"truncated placeable header", [] { return valid().left(15); }, "placeable header", 15, false},
        {"truncated metafile header", [] { return valid().left(30); }, "metafile header", 30, false},
        {"empty bounding box", [] { QByteArray b = valid(); putWord(b, 10, 0); return b; }, "bounding box", 6, false},
        {"bad metafile type", [] { QByteArray b = valid(); putWord(b, 22, 7); return b; }, "type", 22, false},
        {"record size 0", [] { QByteArray b = valid(); putDword(b, FirstRecord, 0); return b; }, "smaller than a record header",
         FirstRecord, true},
        {"record beyond the end", [] { QByteArray b = valid(); putDword(b, FirstRecord, 0x7FFFFFFF); return b; },
         "remain in the file", FirstRecord, true},
        {"file cut inside a record", [] { return valid().left(FirstRecord + 8); }, "remain in the file", FirstRecord, true},
        {"file cut inside a record header", [] { return valid().left(FirstRecord + 13); }, "inside a record header", FirstRecord + 10,
         true},
        {"huge polygon count", [] { return withRecord(wmf::fn::Polygon, words({30000, 1, 2, 3, 4})); }, "points do not fit",
         afterWindow, true},
        {"huge polypolygon counts",
         [] { return withRecord(wmf::fn::PolyPolygon, words({2, 0xFFFF, 0xFFFF, 1, 2})); }, "points do not fit", afterWindow, true},
        {"huge palette", [] { return withRecord(wmf::fn::CreatePalette, words({0x300, 0xFFFF, 0, 0})); }, "palette",
         afterWindow, true},
        {"text longer than its record", [] { return withRecord(wmf::fn::TextOut, words({5000, 0x4141, 0, 0})); }, "text of 5000",
         afterWindow, true},
        {"record too short for its fields", [] { return withRecord(wmf::fn::Rectangle, words({1, 2})); }, "too short",
         afterWindow, true},
        {"object index out of range", [] { return withRecord(wmf::fn::SelectObject, words({9})); }, "out of range",
         afterWindow, true},
        {"object table full",
         [] {
             wmf::Writer w = pictureWriter(100, 100);
             w.createBrush(Qt::red);
             w.createBrush(Qt::blue);
             QByteArray b = w.finish();
             putWord(b, 32, 1);
             return b;
         },
         "object table full", afterWindow + 14, true},
        {"bitmap claims more pixels than it holds",
         [] {
             QImage img(40, 40, QImage::Format_RGB32);
             img.fill(Qt::red);
             QByteArray dib = wmf::encodeDib(img, 24);
             qToLittleEndian<qint32>(4000, dib.data() + 8);  // height
             wmf::Writer w = pictureWriter(100, 100);
             w.stretchDIBits(QRect(0, 0, 100, 100), QRect(0, 0, 40, 40), dib);
             return w.finish();
         },
         nullptr, -1, true, "needs"},
        {"bitmap header larger than the record",
         [] { return withRecord(wmf::fn::StretchDib, words({0x20, 0xCC, 0, 1, 1, 0, 0, 1, 1, 0, 0, 124, 0})); }, nullptr, -1,
         true, "bitmap header"},
        {"deep SaveDC nesting",
         [] {
             wmf::Writer w = pictureWriter(100, 100);
             for (int i = 0; i < 5000; ++i) w.saveDC();
             return w.finish();
         },
         "SaveDC nested", -1, true},
        {"full object table churned one slot at a time",
         [] {
             // 65535 brushes fill the table; then the last slot is freed and taken 40000 times.
             wmf::Writer w = pictureWriter(100, 100);
             const QByteArray brush = words({0, 0xFF, 0, 0});
             for (int i = 0; i < 65535; ++i) w.record(wmf::fn::CreateBrushIndirect, brush);
             for (int i = 0; i < 40000; ++i) {
                 w.record(wmf::fn::DeleteObject, words({65534}));
                 w.record(wmf::fn::CreateBrushIndirect, brush);
             }
             w.record(wmf::fn::SelectObject, words({65534}));
             QByteArray b = w.finish();
             putWord(b, 32, 0xFFFF);
             return b;
         },
         nullptr, -1, true},
        {"unknown records are skipped", [] { return withRecord(0x0777, words({1, 2, 3})); }, nullptr, -1, true, "unknown"},
        {"no end-of-file record", [] { QByteArray b = valid(); return b.left(b.size() - 6); }, nullptr, -1, true, "end-of-file"},
        {"select of an empty slot", [] { return withRecord(wmf::fn::SelectObject, words({0})); }, nullptr, -1, true, "empty slot"},
    };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BadInput : public ::testing::TestWithParam<Case> {};

TEST_P(BadInput, IsReportedAndDrawsWhatCameBefore) {
    const Case& c = GetParam();
    const QByteArray bytes = c.bytes();
    const wmf::ReadResult r = wmf::read(bytes);
    if (c.error) {
        ASSERT_TRUE(r.error.has_value()) << c.name;
        EXPECT_TRUE(r.error->message.contains(QLatin1String(c.error), Qt::CaseInsensitive)) << r.error->message.toStdString();
        if (c.offset >= 0) {
            EXPECT_EQ(r.error->offset, c.offset) << r.error->message.toStdString();
        }
        EXPECT_LE(r.error->offset, bytes.size());
        EXPECT_FALSE(r.ok());
    } else {
        EXPECT_FALSE(r.error.has_value()) << r.error->message.toStdString();
    }
    EXPECT_EQ(r.document != nullptr, c.partial);
    if (c.warning) {
        EXPECT_TRUE(r.warnings.join('\n').contains(QLatin1String(c.warning))) << r.warnings.join('\n').toStdString();
    }
    if (r.document) draw(*r.document, QSize(50, 50));  // must not crash
}

INSTANTIATE_TEST_SUITE_P(Metafile, BadInput, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Every prefix and a sweep of single-byte changes of a file that uses most records.
TEST(MetafileBadInput, EveryTruncationAndByteFlipIsSafe) {
    wmf::Writer w = pictureWriter(100, 100);
    w.select(w.createFont({.face = "Arial", .height = -20}));
    w.select(w.createPen(wmf::PenDash, 1, Qt::blue));
    w.select(w.createHatchBrush(wmf::HatchCross, Qt::red));
    w.textOut({10, 10}, "Índice");
    const QPoint tri[] = {{0, 0}, {50, 50}, {0, 50}};
    w.polygon(tri);
    QImage img(3, 3, QImage::Format_RGB32);
    img.fill(Qt::green);
    w.stretchDIBits(QRect(0, 0, 30, 30), img);
    w.arc(QRect(0, 0, 50, 50), {0, 0}, {50, 50});
    const QByteArray good = w.finish();
    QImage target(32, 32, QImage::Format_ARGB32_Premultiplied);
    for (int n = 0; n <= good.size(); ++n) {
        const wmf::ReadResult r = wmf::read(good.left(n));
        if (r.document) {
            QPainter p(&target);
            wmf::render(*r.document, p, QRectF(0, 0, 32, 32));
        }
    }
    for (int i = 0; i < good.size(); ++i) {
        QByteArray bad = good;
        bad[i] = char(bad[i] ^ 0xFF);
        const wmf::ReadResult r = wmf::read(bad);
        if (r.document) {
            QPainter p(&target);
            wmf::render(*r.document, p, QRectF(0, 0, 32, 32));
        }
    }
    SUCCEED();
}

}  // namespace
