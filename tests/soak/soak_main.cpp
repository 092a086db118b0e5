// The soak on the command line: soak [--seed N|random] [--actions N] [--verbose]
// Prints the seed first, so that a failing run can be replayed with it. Exit status 1 when an
// invariant broke.

#include "driver.h"
#include "live_page_ranges.h"

#include "demos/live_pages.h"
#include "shell/units.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int actions = 1000;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc) {
            const std::string v = argv[++i];
            seed = v == "random" ? std::random_device{}() : std::strtoull(v.c_str(), nullptr, 10);
        } else if (a == "--actions" && i + 1 < argc) {
            actions = std::atoi(argv[++i]);
        } else if (a == "--verbose") {
            verbose = true;
        } else {
            std::fprintf(stderr, "usage: soak [--seed N|random] [--actions N] [--verbose]\n");
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    shell::setTwipsPerPixel(15);

    std::printf("soak: seed %llu, %d actions\n", static_cast<unsigned long long>(seed), actions);
    for (const auto& page : demos::livePages()) {
        bool covered = page.number == 0;
        for (const auto& row : soak::livePageRanges())
            covered = covered || row.number == page.number;
        if (!covered)
            std::printf("soak: live page %d has no row of ranges yet\n", page.number);
    }
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    soak::Driver driver(seed);
    const soak::Report r = driver.run(actions, verbose);
    std::printf("soak: %d actions in %.1f s over %d rounds, %ld handlers ran, %d procedure boxes, %d zoom changes\n",
                r.actions, clock.elapsed() / 1000.0, r.rounds, r.handlerRuns, r.messageBoxes, r.zoomChanges);
    std::printf("soak: longest action %.1f ms (%s), longest handler %.1f ms (%s)\n", r.longestActionMs,
                qPrintable(r.longestAction), r.longestHandlerMs, qPrintable(r.longestHandler));
    QStringList live;
    for (const auto& [screen, n] : r.actionsOn)
        if (screen.startsWith("ilu") && n > 0) {
            const int number = screen.mid(3).toInt();
            for (const auto& page : demos::livePages())
                if (page.number == number && number > 0)
                    live << QStringLiteral("%1: %2").arg(number).arg(n);
        }
    std::printf("soak: actions on live pages: %s\n", qPrintable(live.join(", ")));
    if (!r.failure.isEmpty()) {
        std::printf("soak: FAILED at %s\nsoak: replay with --seed %llu\n", qPrintable(r.failure),
                    static_cast<unsigned long long>(seed));
        return 1;
    }
    std::printf("soak: every invariant held\n");
    return 0;
}
