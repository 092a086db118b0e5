// A page saved as PNG, SVG and PDF, and printed, looks like the page; a folder that cannot be
// written gives one message and leaves nothing behind.

#include "app/atlas.h"
#include "shell/page_output.h"
#include "shell/pictures.h"
#include "shell/units.h"
#include "shell/zoom.h"
#include "test_screens.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace shell;

namespace {

// Mean difference of two images per channel, 0..255, after bringing both to `size`.
double meanDifference(const QImage& a, const QImage& b, QSize size) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int row = 0; row < size.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < size.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * size.width() * size.height());
}

// The first page of a PDF as pixels, at `dpi`, by poppler's pdftoppm.
QImage pdfPage(const QString& pdf, int dpi) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftoppm is missing (package poppler-utils; scripts/setup.sh installs it)";
        return {};
    }
    const QString out = pdf + QStringLiteral("-page");
    QProcess run;
    run.start(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                     QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, out});
    run.waitForFinished(30000);
    return QImage(out + QStringLiteral(".png"));
}

// Where the page lies on an A4 landscape sheet with 10 mm margins, fitted with its aspect.
QRect fittedOnA4(QSize sheet, double aspect) {
    const double mm = sheet.width() / 297.0;
    const QSizeF paper(277 * mm, 190 * mm);
    const QSizeF fitted = QSizeF(aspect, 1).scaled(paper, Qt::KeepAspectRatio);
    return QRectF(QPointF(10 * mm + (paper.width() - fitted.width()) / 2, 10 * mm + (paper.height() - fitted.height()) / 2), fitted)
        .toAlignedRect()
        .adjusted(1, 1, -1, -1);
}

class PageOutput : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        setTwipsPerPixel(15);
        setZoom(1);
        program().hooks.end = [this](int code) { ends.push_back(code); };
        program().hooks.messageBox = [this](const QString& text, const QString& title) { boxes.emplace_back(text, title); };
        program().Show(QStringLiteral("fondo"));
        page = &program().Show(QStringLiteral("ilu%1").arg(GetParam(), 3, 10, QLatin1Char('0')));
        settle(10);  // a live page's first drawing comes from a one-shot timer
        ASSERT_TRUE(dir.isValid());
    }
    Program& program() { return atlas.program(); }
    // What the reader sees of the page now, at the screen's size.
    QImage onScreen() { return page->widget(QStringLiteral("Picture1"))->grab().toImage(); }
    QString file(const char* name) { return dir.filePath(QString::fromLatin1(name)); }

    espejismar::Atlas atlas;
    Screen* page = nullptr;
    QTemporaryDir dir;
    std::vector<int> ends;
    std::vector<std::pair<QString, QString>> boxes;
};

TEST_P(PageOutput, EveryTypeShowsThePageAsTheReaderSeesIt) {
    const QSize screenSize = onScreen().size();
    const double aspect = double(screenSize.width()) / screenSize.height();

    ASSERT_FALSE(savePage(*page, file("page.png"), PageFormat::Png));
    const QImage png(file("page.png"));
    EXPECT_EQ(png.size(), QSize(1920, 1349));
    // Text is laid out anew at the output's size, so words shift by a pixel or two against the screen.
    EXPECT_LT(meanDifference(png, onScreen(), screenSize), 8.0) << "PNG";

    ASSERT_FALSE(savePage(*page, file("page.svg"), PageFormat::Svg));
    QSvgRenderer svg(file("page.svg"));
    ASSERT_TRUE(svg.isValid());
    QImage fromSvg(png.size(), QImage::Format_RGB32);
    fromSvg.fill(Qt::white);
    {
        QPainter p(&fromSvg);
        svg.render(&p);
    }
    EXPECT_LT(meanDifference(fromSvg, png, screenSize), 6.0) << "SVG";
    QFile svgText(file("page.svg"));
    ASSERT_TRUE(svgText.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgText.readAll().contains("<text")) << "the page's words are text in the SVG";

    ASSERT_FALSE(savePage(*page, file("page.pdf"), PageFormat::Pdf));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("printed.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    printPage(*page, printer);

    for (const char* pdf : {"page.pdf", "printed.pdf"}) {
        const QImage sheet = pdfPage(file(pdf), 100);
        ASSERT_FALSE(sheet.isNull()) << pdf;
        EXPECT_GT(sheet.width(), sheet.height()) << pdf << ": landscape";
        EXPECT_NEAR(double(sheet.width()) / sheet.height(), 297.0 / 210.0, 0.01) << pdf << ": A4";
        EXPECT_LT(meanDifference(sheet.copy(fittedOnA4(sheet.size(), aspect)), png, screenSize), 8.0) << pdf;
    }
    EXPECT_TRUE(boxes.empty());
}

// A live page adds its figures to the drawing; a static page is its drawing alone.
class StaticPageOutput : public PageOutput {};

TEST_P(StaticPageOutput, SavesItsDrawingAsDrawnDirectly) {
    ASSERT_FALSE(savePage(*page, file("page.png"), PageFormat::Png));
    const QImage png(file("page.png"));
    QImage direct(png.size(), QImage::Format_RGB32);
    direct.fill(toQColor(kWindowBackground));
    {
        QPainter p(&direct);
        p.drawImage(0, 0, renderPicture(*program().pictures().picture(QStringLiteral("ilu%1").arg(GetParam(), 3, 10, QLatin1Char('0'))).document, png.size(), 1));
    }
    EXPECT_LT(meanDifference(png, direct, png.size()), 1.0);
}

TEST_P(PageOutput, AFolderThatCannotBeWrittenGivesOneMessageAndLeavesNothing) {
    // Root writes into any folder of an ordinary file system, whatever its permissions.
    const bool root = geteuid() == 0;
    const QString folder = root ? QStringLiteral("/proc/self") : dir.filePath(QStringLiteral("locked"));
    if (!root) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    EXPECT_FALSE(saveChosen(*page, folder + QStringLiteral("/page"), QStringLiteral("Imagen PNG (*.png)")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, QStringLiteral("Guardar la página"));
    EXPECT_TRUE(boxes[0].first.contains(QStringLiteral("no se puede escribir en la carpeta"))) << boxes[0].first.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(page->loaded());
    if (!root)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(LiveAndStatic, PageOutput, ::testing::Values(14, 59));
INSTANTIATE_TEST_SUITE_P(Static, StaticPageOutput, ::testing::Values(59));

TEST(PageOutputNames, TheTypeFollowsTheExtensionThenTheFilter) {
    const struct {
        const char* name;
        const char* filter;
        PageFormat format;
        const char* saved;
    } cases[] = {
        {"a.png", "Documento PDF (*.pdf)", PageFormat::Png, "a.png"},
        {"a.SVG", "Imagen PNG (*.png)", PageFormat::Svg, "a.SVG"},
        {"a.pdf", "", PageFormat::Pdf, "a.pdf"},
        {"a", "Dibujo SVG (*.svg)", PageFormat::Svg, "a.svg"},
        {"a", "Documento PDF (*.pdf)", PageFormat::Pdf, "a.pdf"},
        {"clase.1", "Imagen PNG (*.png)", PageFormat::Png, "clase.1.png"},
    };
    for (const auto& c : cases) {
        const PageFormat f = formatFor(QString::fromLatin1(c.name), QString::fromUtf8(c.filter));
        EXPECT_EQ(f, c.format) << c.name;
        EXPECT_EQ(withExtension(QString::fromLatin1(c.name), f), QString::fromLatin1(c.saved)) << c.name;
    }
}

}  // namespace
