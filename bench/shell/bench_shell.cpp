// Page turn: from the click on ">>" until the next page is painted, for pages whose drawings have
// already been rendered once. Also the cost of showing a page the first time.

#include "app/atlas.h"
#include "catalogue/pages.h"

#include <QApplication>
#include <memory>
#include <benchmark/benchmark.h>

namespace {

struct Fixture {
    espejismar::Atlas atlas;
    Fixture() {
        atlas.program().hooks.end = [](int) {};
        atlas.program().Show("fondo");
    }
    shell::Screen& show(int n) { return atlas.program().Show(catalogue::screenName(n)); }
};

void paintNow(shell::Screen& s) {
    s.window().repaint();
    QApplication::processEvents();
}

void BM_PageTurn(benchmark::State& state) {
    Fixture f;
    const int first = int(state.range(0));
    // Render both pages once.
    paintNow(f.show(first));
    f.atlas.program().loaded(catalogue::screenName(first))->button("Command3").click();
    paintNow(*f.atlas.program().loaded(catalogue::screenName(first + 1)));
    f.atlas.program().loaded(catalogue::screenName(first + 1))->button("Command2").click();
    paintNow(*f.atlas.program().loaded(catalogue::screenName(first)));
    int at = first;
    for (auto _ : state) {
        shell::Screen* s = f.atlas.program().loaded(catalogue::screenName(at));
        s->button(at == first ? "Command3" : "Command2").click();
        at = at == first ? first + 1 : first;
        paintNow(*f.atlas.program().loaded(catalogue::screenName(at)));
        state.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PageTurn)->Arg(1)->Arg(99)->Unit(benchmark::kMillisecond);

void BM_FirstShowOfAPage(benchmark::State& state) {
    int n = 1;
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        espejismar::Atlas fresh;  // nothing rendered yet
        fresh.program().hooks.end = [](int) {};
        fresh.program().Show("fondo");
        state.ResumeTiming();
        paintNow(fresh.program().Show(catalogue::screenName(n)));
        n = n % catalogue::kPageCount + 1;
    }
}
BENCHMARK(BM_FirstShowOfAPage)->Unit(benchmark::kMillisecond)->Iterations(30);

// A zoom change on the page with the heaviest drawing (page 100, about 2 MB), from the key until
// the page is painted again: the page opens anew and its drawing is rendered at the new size for
// the first time (only the parsed drawing is kept from before).
void BM_ZoomChange(benchmark::State& state) {
    const double to = double(state.range(0)) / 100;
    for (auto _ : state) {
        state.PauseTiming();
        shell::setZoom(1);
        auto fresh = std::make_unique<espejismar::Atlas>();
        fresh->program().hooks.end = [](int) {};
        fresh->program().hooks.availableArea = [] { return QRect(0, 0, 3840, 2160); };
        fresh->program().Show("fondo");
        paintNow(fresh->program().Show(catalogue::screenName(100)));
        state.ResumeTiming();
        fresh->program().setZoom(to);
        paintNow(*fresh->program().loaded(catalogue::screenName(100)));
        state.PauseTiming();
        fresh.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    shell::setZoom(1);
}
BENCHMARK(BM_ZoomChange)->Arg(125)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
