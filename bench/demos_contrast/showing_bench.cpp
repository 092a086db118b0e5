// Page 88: how long the black square really shows, against the intended v x 20 ms and one frame
// of the display. Measured from the paint that put the black square on the display to the paint
// that put the white one there (both waited for until the display had them). On X
// (QT_QPA_PLATFORM=xcb, e.g. under xvfb-run) the black square is also read back from the display
// server at its paint: `on_screen` is the share of
// (untimed) trials where it really was there.
//
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/demos_contrast/bench_demos_contrast

#include "app/atlas.h"
#include "demos/contrast/ilu088.h"
#include "shell/screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void BM_MaskedSquareShowing(benchmark::State& state) {
    const int v = int(state.range(0));
    espejismar::Atlas atlas;
    shell::Program& program = atlas.program();
    program.hooks.end = [](int) {};
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    std::vector<Clock::time_point> paints;
    bool readBack = false;
    int seenBlack = 0, checked = 0;
    program.hooks.painted = [&](shell::Screen& s) {
        paints.push_back(Clock::now());
        if (readBack && paints.size() == 1) {
            // What the display server holds where the square is, read back from it.
            QWidget& square = s.pictureBox("cuadro");
            const QPoint centre = square.mapToGlobal(square.rect().center());
            const QImage pixel = QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
            ++checked;
            if (!pixel.isNull() && pixel.pixelColor(0, 0) == QColor(Qt::black))
                ++seenBlack;
        }
    };
    shell::Screen& s = program.Show("ilu088");
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    s.scrollBar("cursor").setValue16(v);
    const auto intended = v * demos::ilu088::kStep + s.displayFrame();
    // First a few trials that read the square back from the display (outside the timing).
    readBack = x11;
    for (int i = 0; readBack && i < 3; ++i) {
        paints.clear();
        s.button("ejecutar").click();
        QApplication::processEvents();
    }
    readBack = false;
    double worst = 0;
    for (auto _ : state) {
        paints.clear();
        s.button("ejecutar").click();
        if (paints.size() != 2) {
            state.SkipWithError("the trial did not paint twice (is the window shown?)");
            break;
        }
        const auto shown = paints[1] - paints[0];
        state.SetIterationTime(std::chrono::duration<double>(shown).count());
        worst = std::max(worst, std::abs(std::chrono::duration<double, std::milli>(shown - intended).count()));
        QApplication::processEvents();
    }
    state.counters["intended_ms"] = std::chrono::duration<double, std::milli>(intended).count();
    state.counters["worst_error_ms"] = worst;
    if (checked > 0)
        state.counters["on_screen"] = double(seenBlack) / checked;
}

}  // namespace

BENCHMARK(BM_MaskedSquareShowing)->DenseRange(0, 10)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
