// "Buscar en el atlas": from Ctrl+F on the index until the window is painted (all 117 pages
// listed), from a key typed in its field until the list is painted again, and the longest turn
// of the event loop while the thumbnails are drawn (what a key typed meanwhile may wait).
// On X: QT_QPA_PLATFORM=xcb xvfb-run -a build/bench/search/bench_search

#include "app/atlas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

struct Fixture {
    espejismar::Atlas atlas;
    shell::Screen* index;
    Fixture() {
        atlas.program().hooks.end = [](int) {};
        atlas.program().Show("fondo");
        index = &atlas.program().Show("indice");
        index->window().repaint();
        QApplication::processEvents();
    }
    catalogue::SearchWindow& open() {
        QApplication::setActiveWindow(&index->window());
        QTest::keyClick(index->window().windowHandle(), Qt::Key_F, Qt::ControlModifier);
        catalogue::SearchWindow& w = *atlas.searchWindow();
        w.repaint();
        return w;
    }
    void close() {
        atlas.searchWindow()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

void BM_OpenSearch(benchmark::State& state) {
    Fixture f;
    QElapsedTimer first;  // the first of a run also loads the fonts of the list
    first.start();
    f.open();
    state.counters["first_open_ms"] = first.nsecsElapsed() / 1e6;
    f.close();
    for (auto _ : state) {
        f.open();
        state.PauseTiming();
        f.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSearch)->Unit(benchmark::kMillisecond);

// One key in the field, over all 117 pages: a letter that narrows the list, then Backspace that
// gives the whole contents back.
void BM_KeyInTheField(benchmark::State& state) {
    Fixture f;
    catalogue::SearchWindow& w = f.open();
    QTest::keyClicks(&w.field(), QStringLiteral("ilusion d"));
    w.repaint();
    bool letter = true;
    for (auto _ : state) {
        QTest::keyClick(&w.field(), letter ? Qt::Key_E : Qt::Key_Backspace, {}, -1);
        w.list().viewport()->repaint();
        letter = !letter;
    }
    f.close();
}
BENCHMARK(BM_KeyInTheField)->Unit(benchmark::kMicrosecond);

void BM_ThumbnailsInIdleTime(benchmark::State& state) {
    Fixture f;
    double longest = 0;
    for (auto _ : state) {
        catalogue::SearchWindow& w = f.open();
        while (w.thumbnailsDrawn() < 117) {
            QElapsedTimer t;
            t.start();
            QApplication::processEvents();
            longest = std::max(longest, t.nsecsElapsed() / 1e6);
        }
        state.PauseTiming();
        f.close();
        state.ResumeTiming();
    }
    state.counters["longest_turn_ms"] = longest;
}
BENCHMARK(BM_ThumbnailsInIdleTime)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
