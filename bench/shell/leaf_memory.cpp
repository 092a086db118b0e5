// Leafs through the whole atlas in a real window, as a reader would: "Iniciar" on the cover, the
// index, its first family, ">>" up to page 117 and "<<" back to page 1, every page painted and
// the program left idle a moment before the next press. Prints the resident memory at the index,
// after the leafing (back on page 1) and their ratio. Usage: leaf_memory [milliseconds per page]
// (under X with a window manager: bench/shell/leaf_memory.sh).

#include "app/atlas.h"
#include "shell/screen.h"
#include "tests/soak/process.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

namespace {

using soak::residentKb;

QString pageName(int n) {
    return QStringLiteral("ilu%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Clicks `control` of the screen in front and waits while the next one is painted and idles.
void press(shell::Program& p, const QString& screen, const char* control, int idleMs) {
    shell::Screen* s = p.loaded(screen);
    if (!s) {
        std::fprintf(stderr, "leaf_memory: %s is not open\n", qPrintable(screen));
        std::exit(1);
    }
    s->click(QString::fromLatin1(control));
    QTest::qWait(idleMs);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int idleMs = argc > 1 ? std::atoi(argv[1]) : 40;
    espejismar::Atlas atlas;
    shell::Program& p = atlas.program();
    p.hooks.end = [](int) {};
    atlas.start();
    QTest::qWait(1000);
    press(p, "portada", "iniciar", 1000);
    const long atIndex = residentKb();
    press(p, "indice", "distorsion", idleMs);
    for (int n = 1; n < 117; ++n)
        press(p, pageName(n), "Command3", idleMs);
    for (int n = 117; n > 1; --n)
        press(p, pageName(n), "Command2", idleMs);
    QTest::qWait(1000);
    const long afterLeafing = residentKb();
    press(p, "ilu001", "Command1", 1000);
    const long backAtIndex = residentKb();
    std::printf("resident memory: at the index %ld kB (%.1f MiB); after leafing 1 -> 117 -> 1, on page 1, %ld kB "
                "(%.1f MiB), ratio %.2f; back at the index %ld kB (%.1f MiB)\n",
                atIndex, atIndex / 1024.0, afterLeafing, afterLeafing / 1024.0, double(afterLeafing) / double(atIndex),
                backAtIndex, backAtIndex / 1024.0);
    return 0;
}
