// page-shot: a screen of the atlas as the reader sees it, after its first timers have run, as PNG.
//   page-shot SCREEN OUT.png [MILLISECONDS [ZOOM%]]     e.g. page-shot ilu033 /tmp/ilu033.png 100 200
// For reviewing pages with their live controls; runs on the offscreen platform.

#include "app/atlas.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QElapsedTimer>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: page-shot PANTALLA SALIDA.png [MILISEGUNDOS [ZOOM%%]]\n");
        return 2;
    }
    // The offscreen platform's own screen is small; a maximized screen of the atlas at a large zoom
    // would be cut to it. Give it a screen that holds the page at 400 %.
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/page-shot-XXXXXX.json"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QByteArray platform("offscreen");
        if (screens.open()) {
            screens.write(R"({"screens": [{"name": "page-shot", "x": 0, "y": 0, "width": 7680, "height": 4320,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            screens.flush();
            platform += ":configfile=" + QFile::encodeName(screens.fileName());
        }
        qputenv("QT_QPA_PLATFORM", platform);
    }
    QApplication app(argc, argv);
    espejismar::Atlas atlas;
    shell::Program& program = atlas.program();
    program.hooks.end = [](int) {};
    program.hooks.messageBox = [](const QString&, const QString&) {};
    const QString name = QString::fromLocal8Bit(argv[1]);
    if (!program.defined(name)) {
        std::fprintf(stderr, "page-shot: no existe la pantalla %s\n", argv[1]);
        return 1;
    }
    if (argc > 4)
        shell::setZoom(std::atof(argv[4]) / 100);
    shell::Screen& screen = program.Show(name);
    const int wait = argc > 3 ? std::atoi(argv[3]) : 100;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < wait)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QWidget& w = screen.window();
    const QSize design(shell::toPixels(screen.design().width), shell::toPixels(screen.design().height));
    QImage img = w.grab(QRect(QPoint(0, 0), design.expandedTo(QSize(1, 1)) + QSize(0, shell::toPixels(400)))).toImage();
    if (!img.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "page-shot: no se pudo escribir %s\n", argv[2]);
        return 1;
    }
    return 0;
}
