// Another program reads what the writer writes: libwmf's wmf2svg (package libwmf-bin).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "helpers.h"
#include "wmf_text.h"

using namespace wmftest;

namespace {

TEST(MetafileLibwmf, Wmf2svgReadsOurFilesAndKeepsTheTexts) {
    const QString tool = QStandardPaths::findExecutable("wmf2svg");
    if (tool.isEmpty()) GTEST_SKIP() << "wmf2svg not installed (package libwmf-bin)";

    wmf::Writer w(QRect(0, 0, 14420, 10820));
    w.setWindowOrg({0, 0});
    w.setWindowExt({5768, 4328});
    w.setBkMode(wmf::Transparent);
    w.select(w.createFont({.face = "Arial", .height = -160, .weight = 700}));
    w.setTextColor(QColor(0, 0, 128));
    w.textOut({250, 480}, QString::fromUtf8("Ilusiones de distorsión"));
    w.select(w.createFont({.face = "Times New Roman", .height = -100, .italic = true}));
    w.setTextColor(Qt::black);
    w.textOut({4896, 4128}, QString::fromUtf8("continúa"));
    w.extTextOut({300, 1000}, 0, QRect(), QString::fromUtf8("¿Ñandú?"));
    w.select(w.createPen(wmf::PenSolid, 8, Qt::red));
    w.select(w.createHatchBrush(wmf::HatchBDiagonal, Qt::blue));
    const QPoint tri[] = {{1000, 1500}, {2000, 2500}, {500, 2500}};
    w.polygon(tri);
    w.ellipse(QRect(2500, 1500, 800, 600));
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    w.stretchDIBits(QRect(3500, 1500, 600, 600), img);
    w.select(w.createNullPen());
    w.select(w.createNullBrush());
    w.rectangle(QRect(0, 0, 5761, 4321));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath("page.wmf"), out = dir.filePath("page.svg");
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(w.finish());
    f.close();

    QProcess p;
    p.start(tool, {"-o", out, in});
    ASSERT_TRUE(p.waitForStarted(30000)) << "wmf2svg does not start: " << p.errorString().toStdString();
    ASSERT_TRUE(p.waitForFinished(30000));
    const std::string err = p.readAllStandardError().trimmed().toStdString();
    // libwmf loads its URW fonts for any file; without them it stops before reading ours.
    if (err.find("failed to load *any* font") != std::string::npos)
        FAIL() << "wmf2svg cannot run: libwmf finds none of its fonts (package fonts-urw-base35, which "
               "scripts/setup.sh installs). It said: " << err;
    EXPECT_EQ(p.exitCode(), 0) << err;
    EXPECT_TRUE(err.empty()) << err;
    QFile svgFile(out);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    // wmf2svg copies the 8-bit text as it is: decode it as Windows-1252.
    const QString svg = wmf::decodeText(svgFile.readAll(), 0);
    EXPECT_TRUE(svg.contains(QString::fromUtf8("Ilusiones de distorsión")));
    EXPECT_TRUE(svg.contains(QString::fromUtf8("continúa")));
    EXPECT_TRUE(svg.contains(QString::fromUtf8("¿Ñandú?")));
    EXPECT_TRUE(svg.contains("<image") || svg.contains("<polygon")) << "shapes and the bitmap come through";
}

}  // namespace
