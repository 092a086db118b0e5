// One redraw of a live figure, as one scroll-bar change causes it, up to the repainted window: the
// parallelogram of page 6 (clear, scale, six lines), the segments of page 6, the lengthened line of
// page 14 over its page drawing, and one tick of page 3's figure b (scale, clear, ten lines).

#include "app/atlas.h"
#include "shell/screen.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct Page {
    espejismar::Atlas atlas;
    shell::Screen* screen;
    explicit Page(const char* name) {
        atlas.program().hooks.end = [](int) {};
        atlas.program().hooks.messageBox = [](const QString&, const QString&) {};
        screen = &atlas.program().Show(name);
        QApplication::processEvents();
    }
};

// Alternates a scroll bar between two values; each change is one redraw.
void redrawByScrollBar(benchmark::State& state, const char* page, const char* bar, int a, int b) {
    Page p(page);
    shell::ScrollBar& scroll = p.screen->scrollBar(bar);
    bool flip = false;
    for (auto _ : state) {
        scroll.setValue16(flip ? a : b);
        QApplication::processEvents();  // the repaint
        flip = !flip;
    }
}

void BM_ParallelogramPage6(benchmark::State& state) { redrawByScrollBar(state, "ilu006", "horizontal", -50, 50); }
void BM_SegmentsPage6(benchmark::State& state) { redrawByScrollBar(state, "ilu006", "cursor1h", 20, 30); }
void BM_LineaPage14(benchmark::State& state) { redrawByScrollBar(state, "ilu014", "alargar", 0, 200); }

void BM_FigureBTickPage3(benchmark::State& state) {
    Page p("ilu003");
    shell::Timer& tiempob = p.screen->timer("tiempob");
    for (auto _ : state) {
        p.screen->raise(tiempob.onTimer);
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_ParallelogramPage6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SegmentsPage6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineaPage14)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FigureBTickPage3)->Unit(benchmark::kMicrosecond);
