// Metafiles exported by another program (Inkscape), drawn by us and compared with the pictures
// another renderer (libwmf's wmf2gd) made of them; see fixtures/make-fixtures.sh.
//
// Tolerance: the reference is drawn without anti-aliasing and with libwmf's own fonts, so edges and
// glyphs differ by a pixel (measured: mean 2.9 to 3.6, 1.6 to 2.9 % of pixels far off). A picture
// matches when the mean difference over all channels stays under
// 5 of 255 and fewer than 5 % of the pixels differ by more than 64 on any channel.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "helpers.h"

using namespace wmftest;

namespace {

struct Difference {
    double mean = 0;        // per channel, 0..255
    double farShare = 0;    // pixels differing by more than 64 on some channel
};

Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    qint64 sum = 0, far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int dr = std::abs(qRed(p) - qRed(q)), dg = std::abs(qGreen(p) - qGreen(q)), db = std::abs(qBlue(p) - qBlue(q));
            sum += dr + dg + db;
            far += std::max({dr, dg, db}) > 64;
        }
    const double pixels = double(a.width()) * a.height();
    d.mean = sum / (3 * pixels);
    d.farShare = far / pixels;
    return d;
}

bool matches(const Difference& d) { return d.mean < 5.0 && d.farShare < 0.05; }

TEST(MetafileFixtures, OurDrawingMatchesAnotherRenderer) {
    const QDir dir(METAFILE_FIXTURES);
    const QStringList files = dir.entryList({"*.wmf"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 3);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const wmf::ReadResult r = wmf::read(f.readAll());
        ASSERT_TRUE(r.ok()) << r.error->message.toStdString();
        EXPECT_TRUE(r.warnings.isEmpty()) << r.warnings.join('\n').toStdString();
        const QImage reference = QImage(dir.filePath(QString(name).replace(".wmf", ".png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull());
        const QImage ours = draw(*r.document, reference.size()).convertToFormat(QImage::Format_RGB32);
        const Difference d = compare(ours, reference);
        EXPECT_TRUE(matches(d)) << "mean " << d.mean << ", far " << d.farShare * 100 << " %";

        // The measure tells drawings apart: an empty picture does not pass.
        QImage blank(reference.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        EXPECT_FALSE(matches(compare(blank, reference)));
    }
}

}  // namespace
