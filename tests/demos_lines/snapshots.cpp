// demos_lines_snapshots DIR: the pages 3, 6 and 14 as they look on screen after their first
// drawings (window at its design size, page drawing and live controls together), and page 14 after
// a comparison, for review.

#include "app/atlas.h"
#include "shell/screen.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path()))
        return 1;
    shell::setTwipsPerPixel(15);
    espejismar::Atlas atlas;
    atlas.program().hooks.end = [](int) {};
    atlas.program().Show("fondo");
    for (const char* page : {"ilu003", "ilu006", "ilu014"}) {
        shell::Screen& s = atlas.program().Show(page);
        if (s.has("iniciarb")) {
            s.scrollBar("angulo").setValue16(30);
            s.raise(s.timer("tiempob").onTimer);
        }
        QTest::qWait(300);  // the first paint, then the one-shot timers
        const QString path = dir.filePath(QString::fromLatin1(page) + QStringLiteral(".png"));
        const QImage image = s.window().grab(QRect(0, 0, 9480 / 15, 6792 / 15)).toImage();
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        if (s.has("comparar")) {  // page 14 after the exercise: lengthened and compared
            s.scrollBar("alargar").setValue16(120);
            s.button("comparar").click();
            QTest::qWait(50);
            const QImage after = s.window().grab(QRect(0, 0, 9480 / 15, 6792 / 15)).toImage();
            if (!after.save(dir.filePath(QStringLiteral("ilu014_comparar.png"))))
                return 1;
        }
        atlas.program().Unload(page);
    }
    return 0;
}
