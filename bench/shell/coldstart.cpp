// Cold start: the time from process start until the first window is painted, for the atlas's
// cover (`coldstart atlas`) and for a bare maximized Qt window started the same way
// (`coldstart bare`). Prints the wall-clock time of that first paint in milliseconds, then exits.

#include "app/atlas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <fontconfig/fontconfig.h>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Wall-clock milliseconds since the epoch; the caller notes the same clock just before it starts us.
double wallClockMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

}  // namespace

namespace {

class PaintWatch : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(qApp, [] {
                std::printf("%.3f\n", wallClockMs());
                std::fflush(stdout);
                _exit(0);
            }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "atlas";
    std::thread fonts;
    if (mode == "atlas")  // as the atlas's main does
        fonts = std::thread([] { FcInit(); });
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    app.setQuitOnLastWindowClosed(false);
    PaintWatch watch;
    if (mode == "bare") {
        // Started and shown the way the atlas shows its screens: maximized over the available
        // geometry, which also holds where no window manager maximizes it.
        auto* w = new QWidget;
        w->setWindowTitle("bare");
        w->installEventFilter(&watch);
        if (QScreen* s = QGuiApplication::primaryScreen())
            w->setGeometry(s->availableGeometry());
        w->showMaximized();
        return app.exec();
    }
    espejismar::Atlas atlas;
    atlas.start();
    atlas.program().loaded("portada")->window().installEventFilter(&watch);
    const int code = app.exec();
    fonts.join();
    return code;
}
