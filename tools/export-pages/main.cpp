// export-pages DIR: writes every drawing built into the atlas, a PNG of each, and contact-sheet.png
// with all 117 pages as labelled thumbnails, for review.
// export-pages --plan FILE: writes the page plan as Markdown (catalogue/PLAN.md).

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cmath>
#include <cstdio>

#include "assets/drawings.h"
#include "catalogue/plan.h"
#include "metafile/wmf.h"

namespace {

constexpr int kImageWidth = 1920;

// A page drawing is stretched over its picture box, 8880 x 6240 twips (page 91: 6340 high), not
// shown in its own proportions: exported at the box's aspect, it looks as the reader sees it.
QSize pageImageSize(const QString& name)
{
    const double height = name == QLatin1String("ilu091") ? 6340 : 6240;
    return QSize(kImageWidth, int(std::lround(kImageWidth * height / 8880)));
}

bool save(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return true;
    std::fprintf(stderr, "export-pages: cannot write %s: %s\n", qPrintable(path), qPrintable(out.errorString()));
    return false;
}

// The drawing rendered into an image 1920 wide; pages at the aspect of their picture box, other
// drawings in their own proportions within 1920 x 1440.
std::optional<QImage> render(const QString& name, const QByteArray& bytes)
{
    const wmf::ReadResult read = wmf::read(bytes);
    if (!read.document) {
        std::fprintf(stderr, "export-pages: %s: %s\n", qPrintable(name),
                     read.error ? qPrintable(read.error->message) : "unreadable");
        return std::nullopt;
    }
    if (read.error)
        std::fprintf(stderr, "export-pages: %s: %s (drawn up to there)\n", qPrintable(name), qPrintable(read.error->message));
    for (const QString& w : read.warnings)
        std::fprintf(stderr, "export-pages: %s: %s\n", qPrintable(name), qPrintable(w));
    QSize size = pageImageSize(name);
    if (!name.startsWith(QLatin1String("ilu")) || name.contains(u'_'))
        size = QSizeF(wmf::boundingBox(*read.document).size()).scaled(QSize(kImageWidth, 1440), Qt::KeepAspectRatio).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    wmf::render(*read.document, painter, QRectF(image.rect()));
    return image;
}

QImage contactSheet(const std::vector<QImage>& pages)
{
    // Thumbnails at the aspect of the picture box; page 91's taller box is squeezed by 1.6 %.
    constexpr int columns = 12, thumbW = 320, thumbH = 225, label = 34, gap = 14;
    const int rows = int((pages.size() + columns - 1) / columns);
    QImage sheet(columns * (thumbW + gap) + gap, rows * (thumbH + label + gap) + gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x3A, 0x3D, 0x46));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    for (size_t i = 0; i < pages.size(); ++i) {
        const int x = gap + int(i % columns) * (thumbW + gap);
        const int y = gap + int(i / columns) * (thumbH + label + gap);
        p.drawImage(QRect(x, y, thumbW, thumbH), pages[i]);
        p.setPen(Qt::white);
        const auto plan = catalogue::planOf(int(i) + 1);
        const QString title = plan ? QString::fromUtf8(plan->title.data(), qsizetype(plan->title.size())) : QString();
        const QString text = QStringLiteral("%1  %2").arg(i + 1).arg(title);
        p.drawText(QRect(x, y + thumbH + 4, thumbW, label - 4), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, thumbW));
    }
    return sheet;
}

int exportAll(const QDir& dir)
{
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "export-pages: cannot create %s\n", qPrintable(dir.path()));
        return 1;
    }
    bool ok = true;
    std::vector<QImage> pages;
    for (const QString& name : assets::drawingNames()) {
        const QByteArray bytes = assets::drawing(name);
        ok &= save(dir.filePath(name + QStringLiteral(".wmf")), bytes);
        const std::optional<QImage> image = render(name, bytes);
        if (!image) {
            ok = false;
            continue;
        }
        if (!image->save(dir.filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "export-pages: cannot write %s.png\n", qPrintable(name));
            ok = false;
        }
        if (name.size() == 6 && name.startsWith(QLatin1String("ilu")))
            pages.push_back(*image);
    }
    if (pages.size() != 117) {
        std::fprintf(stderr, "export-pages: %zu page drawings instead of 117\n", pages.size());
        ok = false;
    }
    if (!contactSheet(pages).save(dir.filePath(QStringLiteral("contact-sheet.png")))) {
        std::fprintf(stderr, "export-pages: cannot write contact-sheet.png\n");
        ok = false;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--plan"))
        return save(args[1], catalogue::planMarkdown().toUtf8()) ? 0 : 1;
    if (args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: export-pages DIR\n       export-pages --plan FILE\n");
        return 2;
    }
    return exportAll(QDir(args[0]));
}
