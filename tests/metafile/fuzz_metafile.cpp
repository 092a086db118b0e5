// libFuzzer target: reads any bytes as a placeable metafile and draws what was read.
// Run by tests/metafile/extra.sh; see the README for longer runs.

#include <QByteArrayView>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>

#include "wmf.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text drawing needs a Gui application for the whole run.
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const wmf::ReadResult r = wmf::read(QByteArrayView(data, qsizetype(size)));
    if (!r.document) return 0;
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    wmf::render(*r.document, painter, QRectF(0, 0, 64, 48));
    return 0;
}
