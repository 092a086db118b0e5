// Reading and drawing metafiles: ours against libwmf's GD back end, on the same files at 1920 x 1080.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "sample.h"
#include "wmf.h"

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;

const QByteArray& sample(int which) {
    static const QByteArray large = wmfbench::largePage();
    static const QByteArray ordinary = wmfbench::ordinaryPage();
    return which == 0 ? large : ordinary;
}

void label(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "2 MB page" : "ordinary page");
    state.counters["bytes"] = double(sample(int(state.range(0))).size());
}

void drawOurs(const wmf::Document& doc, QImage& image) {
    image.fill(Qt::white);
    QPainter painter(&image);
    wmf::render(doc, painter, QRectF(0, 0, Width, Height));
}

void BM_Ours_ReadAndDraw(benchmark::State& state) {
    const QByteArray& bytes = sample(int(state.range(0)));
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const wmf::ReadResult r = wmf::read(bytes);
        drawOurs(*r.document, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    label(state);
}

void BM_Ours_Read(benchmark::State& state) {
    const QByteArray& bytes = sample(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(wmf::read(bytes));
    label(state);
}

void BM_Ours_DrawOnly(benchmark::State& state) {
    const wmf::ReadResult r = wmf::read(sample(int(state.range(0))));
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        drawOurs(*r.document, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    label(state);
}

// A repaint of a picture box whose picture is already drawn: one copy of the kept pixels.
void BM_Ours_Repaint(benchmark::State& state) {
    const wmf::ReadResult r = wmf::read(sample(int(state.range(0))));
    QImage kept(Width, Height, QImage::Format_ARGB32_Premultiplied);
    drawOurs(*r.document, kept);
    QImage screen(Width, Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.drawImage(0, 0, kept);
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    label(state);
}

// libwmf: create the player, open the bytes, scan, play into a GD image of the same size.
void BM_Libwmf_ReadAndDraw(benchmark::State& state) {
    QByteArray bytes = sample(int(state.range(0)));
    for (auto _ : state) {
        wmfAPI* api = nullptr;
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
            state.SkipWithError("libwmf: wmf_api_create failed");
            break;
        }
        wmf_gd_t* gd = WMF_GD_GetData(api);
        gd->type = wmf_gd_image;
        wmfD_Rect bbox;
        if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), long(bytes.size())) != wmf_E_None ||
            wmf_scan(api, 0, &bbox) != wmf_E_None) {
            wmf_api_destroy(api);
            state.SkipWithError("libwmf: cannot read the sample");
            break;
        }
        gd->bbox = bbox;
        gd->width = Width;
        gd->height = Height;
        if (wmf_play(api, 0, &bbox) != wmf_E_None) {
            wmf_api_destroy(api);
            state.SkipWithError("libwmf: cannot draw the sample");
            break;
        }
        benchmark::DoNotOptimize(gd->gd_image);
        wmf_api_destroy(api);
    }
    label(state);
}

BENCHMARK(BM_Ours_ReadAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_Read)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_DrawOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_Repaint)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libwmf_ReadAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
