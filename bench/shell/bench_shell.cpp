// Page turn: from the click on ">>" until the next page is painted, between two pages and leafing
// through pages never opened before (the program idle a moment on each). Also the cost of showing a
// page with nothing rendered at all, and of a zoom change.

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

// What the program does once a page is painted, while the reader looks at it: the deletions left for
// the next turn of the loop, the drawings of the pages one step away rendered ahead.
void idle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void idle(benchmark::State& state) {
    state.PauseTiming();
    idle();
    state.ResumeTiming();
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
        f.atlas.program().loaded(catalogue::screenName(at))->window().repaint();  // painted and on the display
        idle(state);
    }
}
BENCHMARK(BM_PageTurn)->Arg(1)->Arg(99)->Unit(benchmark::kMillisecond);

// ">>" from page 1 onwards, every page opened for the first time, with the program idle a moment
// on each page as a reader leaves it.
void BM_PageTurnFirstVisit(benchmark::State& state) {
    Fixture f;
    f.show(1).window().repaint();
    idle();
    int at = 1;
    for (auto _ : state) {
        f.atlas.program().loaded(catalogue::screenName(at))->button("Command3").click();
        ++at;
        f.atlas.program().loaded(catalogue::screenName(at))->window().repaint();
        idle(state);
    }
}
BENCHMARK(BM_PageTurnFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(catalogue::kPageCount - 1);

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
        idle();
        state.ResumeTiming();
        fresh->program().setZoom(to);
        fresh->program().loaded(catalogue::screenName(100))->window().repaint();  // painted and on the display
        state.PauseTiming();
        idle();
        fresh.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    shell::setZoom(1);
}
BENCHMARK(BM_ZoomChange)->Arg(125)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
