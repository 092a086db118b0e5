// wmf2png IN.wmf OUT.png [WIDTHxHEIGHT]: draws a placeable metafile into a PNG.
// Without a size, the bounding box at 96 dots per inch. A file that cannot be read exits with 1.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>

#include "wmf.h"

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "wmf2png: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts need a Gui application
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4) return fail(QStringLiteral("usage: wmf2png IN.wmf OUT.png [WIDTHxHEIGHT]"));

    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("%1: %2").arg(args[1], in.errorString()));
    const QByteArray bytes = in.readAll();
    const wmf::ReadResult result = wmf::read(bytes);
    for (const QString& w : result.warnings) std::fprintf(stderr, "wmf2png: warning: %s\n", qPrintable(w));
    if (!result.ok()) {
        const wmf::Error e = result.error.value_or(wmf::Error{0, QStringLiteral("unreadable")});
        return fail(QStringLiteral("%1: byte %2: %3").arg(args[1]).arg(e.offset).arg(e.message));
    }
    const wmf::Document& doc = *result.document;

    QSize size;
    if (args.size() == 4) {
        const auto m = QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(args[3]);
        if (!m.hasMatch() || m.captured(1).toInt() == 0 || m.captured(2).toInt() == 0)
            return fail(QStringLiteral("size must be WIDTHxHEIGHT, e.g. 800x600"));
        size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    } else {
        const QRect box = wmf::boundingBox(doc);
        const double k = 96.0 / wmf::unitsPerInch(doc);
        size = QSize(std::max(1, int(std::lround(box.width() * k))), std::max(1, int(std::lround(box.height() * k))));
        if (size.width() > 20000 || size.height() > 20000) return fail(QStringLiteral("picture too large; give a size"));
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        wmf::render(doc, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (!image.save(args[2], "PNG")) return fail(QStringLiteral("%1: cannot write").arg(args[2]));
    return 0;
}
