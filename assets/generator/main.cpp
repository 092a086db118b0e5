// Writes every drawing of the atlas as a placeable metafile into a folder, with a resource
// collection file listing them under the prefix /drawings. Runs at build time.

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "assets/pages/pages.h"

namespace {

bool write(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(out.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);  // the text layout measures fonts
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/drawings\">\n";
    for (const assets::NamedDrawing& d : assets::allDrawings()) {
        const QString file = d.name + QStringLiteral(".wmf");
        if (!write(dir.filePath(file), d.bytes))
            return 1;
        qrc += "  <file>" + file.toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    return write(dir.filePath(QStringLiteral("drawings.qrc")), qrc) ? 0 : 1;
}
