// Writes the atlas's icon for the hicolor theme: OUTPUT_DIR/NxN/apps/espejismar.png for every
// size N given. Runs at build time.

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>

#include "assets/icons/app_icon.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size < 16 || size > 1024) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString dir = out.filePath(QStringLiteral("%1x%1/apps").arg(size));
        QSaveFile file(dir + QStringLiteral("/espejismar.png"));
        if (!QDir().mkpath(dir) || !file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
            return 1;
        }
        QImageWriter writer(&file, "png");
        if (!writer.write(assets::appIcon(size)) || !file.commit()) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file.fileName()), qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
