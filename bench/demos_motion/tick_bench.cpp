// One tick of the motion pages, as the timer raises it: page 108's spiral (6002 dots computed and
// set), page 107's left and right spirals (2002 dots each), page 109's stripe field; each also with
// the repaint that follows on the (offscreen) display.

#include "app/atlas.h"
#include "shell/screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

struct Page {
    espejismar::Atlas atlas;
    shell::Screen* screen;
    Page(const char* name, const char* firstDrawing) {
        atlas.program().hooks.end = [](int) {};
        screen = &atlas.program().Show(name);
        // The first drawing comes from a one-shot timer a frame after the page is shown.
        QElapsedTimer waited;
        waited.start();
        while (firstDrawing && screen->timer(firstDrawing).Enabled() && waited.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QApplication::processEvents();
    }
};

void tick(benchmark::State& state, const char* page, const char* firstDrawing, const char* timer, const char* box, bool paint) {
    Page p(page, firstDrawing);
    shell::Timer& t = p.screen->timer(timer);
    shell::PictureBox& b = p.screen->pictureBox(box);
    for (auto _ : state) {
        p.screen->raise(t.onTimer);
        if (paint)
            b.repaint();
    }
    QApplication::processEvents();
}

void BM_SpiralTickPage108(benchmark::State& s) { tick(s, "ilu108", "tiempocero", "tiempo", "fondo", false); }
void BM_SpiralTickPage108Painted(benchmark::State& s) { tick(s, "ilu108", "tiempocero", "tiempo", "fondo", true); }
void BM_LeftSpiralTickPage107(benchmark::State& s) { tick(s, "ilu107", "tiempouno", "tiempo1", "fondo1", false); }
void BM_RightSpiralTickPage107Painted(benchmark::State& s) { tick(s, "ilu107", "tiempouno", "tiempo2", "fondo2", true); }
void BM_StripesTickPage109Painted(benchmark::State& s) { tick(s, "ilu109", "tiempocero2", "tiempo2", "fondo2", true); }

}  // namespace

BENCHMARK(BM_SpiralTickPage108)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpiralTickPage108Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeftSpiralTickPage107)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RightSpiralTickPage107Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StripesTickPage109Painted)->Unit(benchmark::kMicrosecond);
