// metafile_sample OUT.wmf [ordinary]: writes the benchmark's 2 MB page (or the ordinary page).
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "sample.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: metafile_sample OUT.wmf [ordinary]\n");
        return 2;
    }
    const bool ordinary = argc > 2 && QByteArray(argv[2]) == "ordinary";
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(ordinary ? wmfbench::ordinaryPage() : wmfbench::largePage()) < 0) {
        std::fprintf(stderr, "metafile_sample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
