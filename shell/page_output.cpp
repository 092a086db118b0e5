#include "page_output.h"

#include "program.h"
#include "screen.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace shell {

namespace {

const QString kSaveTitle = QStringLiteral("Guardar la página");

struct FormatInfo {
    PageFormat format;
    const char* extension;
    const char* filter;  // the file dialog's filter for it
};
constexpr FormatInfo kFormats[] = {
    {PageFormat::Png, "png", "Imagen PNG (*.png)"},
    {PageFormat::Svg, "svg", "Dibujo SVG (*.svg)"},
    {PageFormat::Pdf, "pdf", "Documento PDF (*.pdf)"},
};

const FormatInfo& info(PageFormat format) {
    for (const FormatInfo& f : kFormats)
        if (f.format == format)
            return f;
    return kFormats[0];
}

QWidget& pictureOf(Screen& page) { return *page.widget(QStringLiteral("Picture1")); }

// The pictures of a window and everything in it replayed as vectors while it is drawn for output,
// not from the images kept for the display.
class VectorPictures {
public:
    explicit VectorPictures(Surface& window) : surfaces_(window.findChildren<Surface*>()) {
        surfaces_ << &window;
        for (Surface* s : surfaces_)
            s->setVectorPicture(true);
    }
    ~VectorPictures() {
        for (Surface* s : surfaces_)
            s->setVectorPicture(false);
    }
    VectorPictures(const VectorPictures&) = delete;
    VectorPictures& operator=(const VectorPictures&) = delete;

private:
    QList<Surface*> surfaces_;
};

// Why a file could not be begun in its folder, for the reader: the temporary file that becomes the
// page is made in the same folder, so a failure to open is the folder's.
QString cannotBegin(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return QStringLiteral("No se pudo guardar la página: la carpeta «%1» no existe.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return QStringLiteral("No se pudo guardar la página: no se puede escribir en la carpeta «%1».")
        .arg(QDir::toNativeSeparators(folder.filePath()));
}

QString cannotFinish(const QString& path) {
    return QStringLiteral("No se pudo guardar la página: el archivo «%1» no se pudo escribir entero "
                          "(¿queda espacio en el disco?). No se ha cambiado nada.")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace

bool isPage(const Screen& screen) {
    return screen.name().startsWith(QLatin1String("ilu")) && screen.has(QStringLiteral("Picture1")) &&
           screen.widget(QStringLiteral("Picture1")) != nullptr;
}

int pageNumber(const Screen& screen) { return screen.name().mid(3).toInt(); }

QString proposedFileName(const Screen& page) {
    return QStringLiteral("espejismar-%1").arg(pageNumber(page), 3, 10, QLatin1Char('0'));
}

PageFormat formatFor(const QString& fileName, const QString& chosenFilter) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const FormatInfo& f : kFormats)
        if (suffix == QLatin1String(f.extension))
            return f.format;
    for (const FormatInfo& f : kFormats)
        if (chosenFilter == QLatin1String(f.filter))
            return f.format;
    return PageFormat::Png;
}

QString withExtension(const QString& fileName, PageFormat format) {
    if (QFileInfo(fileName).suffix().compare(QLatin1String(info(format).extension), Qt::CaseInsensitive) == 0)
        return fileName;
    return fileName + QLatin1Char('.') + QLatin1String(info(format).extension);
}

double pageAspect(Screen& page) {
    const QWidget& picture = pictureOf(page);
    return double(picture.width()) / std::max(1, picture.height());
}

void paintPage(Screen& page, QPainter& painter, const QRectF& target) {
    QWidget& picture = pictureOf(page);
    QWidget& window = page.window();
    // The picture box's rectangle of the window, with everything that lies in front of it there:
    // its own children and the controls placed on the window over it.
    const QRect source(picture.mapTo(&window, QPoint(0, 0)), picture.size());
    VectorPictures vectors(page.window());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    window.render(&painter, QPoint(0, 0), QRegion(source), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

QImage pageImage(Screen& page, int width) {
    const int height = int(std::lround(width / pageAspect(page)));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(page, painter, QRectF(0, 0, width, height));
    return image;
}

std::optional<QString> savePage(Screen& page, const QString& path, PageFormat format, int pngWidth) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotBegin(path);
    const double aspect = pageAspect(page);
    bool written = true;
    switch (format) {
    case PageFormat::Png:
        written = pageImage(page, std::clamp(pngWidth, kPngMinWidth, kPngMaxWidth)).save(&file, "PNG");
        break;
    case PageFormat::Svg: {
        // One unit a pixel of a page 1920 wide; text stays text, figures stay vectors.
        const QSize size(kPngWidth, int(std::lround(kPngWidth / aspect)));
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(96);  // the resolution the toolkit lays text out at
        svg.setTitle(QStringLiteral("Espejismar, página %1").arg(pageNumber(page)));
        QPainter painter(&svg);
        paintPage(page, painter, QRectF(QPointF(0, 0), size));
        written = painter.end();
        break;
    }
    case PageFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Espejismar, página %1").arg(pageNumber(page)));
        pdf.setCreator(QStringLiteral("Espejismar"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        pdf.setResolution(300);
        QPainter painter(&pdf);
        const QRectF paper = pdf.pageLayout().paintRectPixels(pdf.resolution());
        QSizeF fitted = QSizeF(aspect, 1).scaled(paper.size(), Qt::KeepAspectRatio);
        paintPage(page, painter, QRectF(QPointF((paper.width() - fitted.width()) / 2, (paper.height() - fitted.height()) / 2), fitted));
        written = painter.end();
        break;
    }
    }
    if (!written || !file.commit())
        return cannotFinish(path);
    return std::nullopt;
}

void printPage(Screen& page, QPrinter& printer) {
    QPainter painter(&printer);
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF fitted = QSizeF(pageAspect(page), 1).scaled(paper.size(), Qt::KeepAspectRatio);
    paintPage(page, painter,
              QRectF(QPointF((paper.width() - fitted.width()) / 2, (paper.height() - fitted.height()) / 2), fitted));
}

bool saveChosen(Screen& page, const QString& path, const QString& chosenFilter, int pngWidth) {
    const PageFormat format = formatFor(path, chosenFilter);
    if (const auto reason = savePage(page, withExtension(path, format), format, pngWidth)) {
        page.program().MsgBox(*reason, kSaveTitle);
        return false;
    }
    return true;
}

// ---- the dialogs ----

void savePageDialog(Program& program, const QString& name) {
    Screen& page = *program.loaded(name);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QFileDialog dialog(&page.window(), kSaveTitle, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FormatInfo& f : kFormats)
        filters << QLatin1String(f.filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(proposedFileName(page));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(QLatin1String(info(formatFor(QString(), filter)).extension));
    });
    // The width of a PNG, below the file type.
    auto* widthLabel = new QLabel(QStringLiteral("Ancho de la imagen PNG:"), &dialog);
    auto* width = new QSpinBox(&dialog);
    width->setRange(kPngMinWidth, kPngMaxWidth);
    width->setSingleStep(320);
    width->setValue(kPngWidth);
    width->setSuffix(QStringLiteral(" píxeles"));
    widthLabel->setBuddy(width);
    width->setAccessibleName(widthLabel->text());
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(widthLabel, row, 0);
        grid->addWidget(width, row, 1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Timers went on while the dialog was open: the page is saved as it stands now.
    if (Screen* now = program.loaded(name))
        saveChosen(*now, dialog.selectedFiles().constFirst(), dialog.selectedNameFilter(), width->value());
}

void printPageDialog(Program& program, const QString& name) {
    Screen& page = *program.loaded(name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setColorMode(QPrinter::Color);
    printer.setDocName(proposedFileName(page));  // also the name of a print to a file
    QPrintDialog dialog(&printer, &page.window());
    dialog.setWindowTitle(QStringLiteral("Imprimir la página"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (Screen* now = program.loaded(name))
        printPage(*now, printer);
}

}  // namespace shell
