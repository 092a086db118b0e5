// Page 108 left turning: the three-band spiral animated for a while (ten minutes by default;
// `spiral108 SECONDS` for another length), offscreen. Every ten seconds it prints the resident
// memory and the mean interval between ticks; at the end it compares the last sample with the
// first (memory flat within 1 MB, ticks no slower). Exit status 1 when either grew.
// Not part of the test suite: run it by hand, QT_QPA_PLATFORM=offscreen build/bench/soak/spiral108.

#include "app/atlas.h"
#include "demos/live_pages.h"
#include "shell/program.h"
#include "shell/units.h"

#include "tests/soak/process.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {


bool isLive(int number) {
    for (const auto& page : demos::livePages())
        if (page.number == number)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (!isLive(108)) {
        std::printf("spiral108: page 108 is not a live page yet; nothing to measure\n");
        return 0;
    }
    shell::setTwipsPerPixel(15);
    espejismar::Atlas atlas;
    shell::Program& p = atlas.program();
    p.hooks.end = [](int) {};
    p.Show("fondo");
    shell::Screen& page = p.Show("ilu108");
    QTest::qWait(50);

    // Every tick is timed from the one before.
    QElapsedTimer clock;
    clock.start();
    long ticks = 0;
    qint64 lastTick = -1, sumIntervals = 0;
    shell::Timer& tiempo = page.timer("tiempo");
    tiempo.onTimer = [inner = tiempo.onTimer, &ticks, &lastTick, &sumIntervals, &clock] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick >= 0)
            sumIntervals += now - lastTick;
        lastTick = now;
        ++ticks;
        inner();
    };
    page.button("iniciar").click();  // "animar"

    struct Sample {
        int at;
        long kb;
        double meanMs;
    };
    std::vector<Sample> samples;
    for (int at = 10; at <= seconds; at += 10) {
        ticks = 0;
        sumIntervals = 0;
        lastTick = -1;
        QTest::qWait(10000);
        const double mean = ticks > 1 ? sumIntervals / 1e6 / double(ticks - 1) : 0;
        samples.push_back({at, soak::residentKb(), mean});
        std::printf("spiral108: %4d s  %ld kB  %ld ticks, %.2f ms apart\n", at, samples.back().kb, ticks, mean);
        std::fflush(stdout);
    }
    if (samples.size() < 2)
        return 0;
    // The first sample is taken once the spiral has turned for ten seconds.
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    const long grewKb = last.kb - first.kb;
    const bool slower = last.meanMs > first.meanMs * 1.25 + 0.5;
    std::printf("spiral108: after %d s resident memory %+ld kB (first sample %ld kB); tick interval %.2f ms -> %.2f ms\n",
                last.at, grewKb, first.kb, first.meanMs, last.meanMs);
    return grewKb > 1024 || slower ? 1 : 0;
}
