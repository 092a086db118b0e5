// Espejismar: an atlas of optical illusions. Starts on the cover; takes no arguments.

#include "app/atlas.h"

#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

const char kNoDisplay[] = "espejismar: no hay pantalla gráfica disponible (no se pudo abrir la conexión con el servidor de ventanas)\n";

// While the toolkit starts, a failure to reach the display is fatal inside Qt; say it in one line.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        _exit(1);
    }
}

bool displayReachable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;  // offscreen, vnc, ...: no display server needed
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
    if (!displayReachable()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    // The cover is text: load the font configuration while the toolkit connects to the display,
    // instead of after it (this takes a third off the time to the first painted cover).
    std::thread fonts([] { FcInit(); });
    // Arguments are ignored, including the toolkit's own.
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("espejismar"), nullptr};
    QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(previous);
    app.setQuitOnLastWindowClosed(false);  // the program decides when it ends

    espejismar::Atlas atlas;
    atlas.start();
    const int code = app.exec();
    fonts.join();
    return code;
}
