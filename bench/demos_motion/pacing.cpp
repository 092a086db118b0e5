// Animates page 108 (and then page 103) of the real atlas on the display for a while and reports
// how the ticks were paced: intervals between ticks against the display frame, repaints, and the
// process's CPU time. Usage: motion_pacing [seconds]  (run under X, e.g. bench/demos_motion/pacing.sh)

#include "app/atlas.h"
#include "shell/screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Run {
    std::vector<double> intervals;  // ms between successive ticks
    double cpu = 0, wall = 0;
    int ticks = 0, paints = 0;
};

// Shows `page`, waits for its first drawing, presses `start`, and times `timer` for `seconds`,
// counting the repaints of the control `painted`.
Run animate(shell::Program& program, const char* page, const char* start, const char* timer, const char* painted,
            double seconds) {
    shell::Screen& s = program.Show(page);
    QTest::qWait(500);
    shell::Timer& t = s.timer(timer);
    QElapsedTimer clock;
    Run run;
    qint64 last = -1;
    auto handler = t.onTimer;
    t.onTimer = [&, handler] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            run.intervals.push_back(double(now - last) / 1e6);
        last = now;
        ++run.ticks;
        handler();
    };
    PaintCounter counter;
    QWidget* watched = s.widget(painted);
    watched->installEventFilter(&counter);
    const double cpu0 = cpuSeconds();
    clock.start();
    s.button(start).click();
    QTest::qWait(int(seconds * 1000));
    run.wall = double(clock.nsecsElapsed()) / 1e9;
    run.cpu = cpuSeconds() - cpu0;
    watched->removeEventFilter(&counter);
    run.paints = counter.paints;
    program.Unload(page);
    return run;
}

void report(const char* what, const Run& r, double period) {
    std::vector<double> sorted = r.intervals;
    std::sort(sorted.begin(), sorted.end());
    const auto pct = [&](double q) { return sorted.empty() ? 0.0 : sorted[std::size_t(q * double(sorted.size() - 1))]; };
    const long over = std::count_if(sorted.begin(), sorted.end(), [&](double v) { return v > 2 * period; });
    std::printf("%s: %d ticks in %.2f s (%.1f per s), %d repaints; interval median %.2f ms, p99 %.2f ms, max %.2f ms, "
                "%ld above %.1f ms; CPU %.2f s = %.1f%% of a core\n",
                what, r.ticks, r.wall, r.ticks / r.wall, r.paints, pct(0.5), pct(0.99), sorted.empty() ? 0.0 : sorted.back(), over,
                2 * period, r.cpu, 100 * r.cpu / r.wall);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    espejismar::Atlas atlas;
    shell::Program& program = atlas.program();
    program.hooks.end = [](int) {};
    program.Show("fondo");
    const double frame = shell::frameMilliseconds();
    std::printf("display frame %.0f ms (refresh %.2f Hz)\n", frame, QGuiApplication::primaryScreen()->refreshRate());
    report("page 108, 1 ms timer", animate(program, "ilu108", "iniciar", "tiempo", "fondo", seconds), frame);
    // A move of `cuadro` copies the figure on the screen and repaints the strip of the page picture
    // it uncovers: each jump is one repaint of `Picture1`.
    report("page 103, 20 ms timer", animate(program, "ilu103", "oscilar", "tiempo", "Picture1", seconds), 20);
    return 0;
}
