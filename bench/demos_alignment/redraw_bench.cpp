// One redraw of the café wall of page 33, as one scroll-bar change causes it: clear, scale and 31
// solid boxes. The second case also paints the box on the (offscreen) display, as the event loop
// does right after the handler.

#include "app/atlas.h"
#include "shell/screen.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct Page33 {
    espejismar::Atlas atlas;
    shell::Screen* screen;
    Page33() {
        atlas.program().hooks.end = [](int) {};
        screen = &atlas.program().Show("ilu033");
        QApplication::processEvents();
    }
};

void wallByScrollBar(benchmark::State& state, const char* bar, int a, int b, bool paint) {
    Page33 p;
    shell::ScrollBar& scroll = p.screen->scrollBar(bar);
    shell::PictureBox& dib = p.screen->pictureBox("dib");
    bool flip = false;
    for (auto _ : state) {
        scroll.setValue16(flip ? a : b);
        flip = !flip;
        if (paint)
            dib.repaint();
    }
    QApplication::processEvents();
}

void BM_CafeWallEspe(benchmark::State& state) { wallByScrollBar(state, "espe", 1, 5, false); }
void BM_CafeWallDespla(benchmark::State& state) { wallByScrollBar(state, "despla", 10, 0, false); }
void BM_CafeWallDesplaPainted(benchmark::State& state) { wallByScrollBar(state, "despla", 10, 0, true); }

}  // namespace

BENCHMARK(BM_CafeWallEspe)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CafeWallDespla)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CafeWallDesplaPainted)->Unit(benchmark::kMicrosecond);
