#include "sample.h"

#include <QImage>
#include <QPolygon>
#include <cmath>

#include "wmf_writer.h"

namespace wmfbench {
namespace {

const QString paragraph = QString::fromUtf8(
    "Las líneas paralelas parecen inclinarse cuando se cruzan con un haz de rectas: ¿lo notó? "
    "La ilusión depende del ángulo y del espesor de las líneas; pruebe a cubrir una parte.");

wmf::Writer pageWriter() {
    wmf::Writer w(QRect(0, 0, 14420, 10820));
    w.setWindowOrg({0, 0});
    w.setWindowExt({5768, 4328});
    w.setBkMode(wmf::Transparent);
    return w;
}

void heading(wmf::Writer& w) {
    const int font = w.createFont({.face = "Arial", .height = -180, .weight = 700});
    w.select(font);
    w.setTextColor(QColor(160, 160, 160));
    w.textOut({266, 496}, QString::fromUtf8("Ilusiones de distorsión"));
    w.textOut({262, 492}, QString::fromUtf8("Ilusiones de distorsión"));
    w.setTextColor(QColor(0, 0, 128));
    w.textOut({250, 480}, QString::fromUtf8("Ilusiones de distorsión"));
    w.deleteObject(font);
}

void text(wmf::Writer& w, int lines, int top) {
    const int font = w.createFont({.face = "Times New Roman", .height = -90});
    w.select(font);
    w.setTextColor(Qt::black);
    for (int i = 0; i < lines; ++i) {
        const QString line = paragraph.mid((i * 37) % 80, 90);
        w.textOut({250, top + (i % 30) * 110}, line);
    }
    w.textOut({4896, 4128}, QString::fromUtf8("continúa"));
    w.deleteObject(font);
}

void figures(wmf::Writer& w, int count) {
    for (int i = 0; i < count; ++i) {
        const QColor color = QColor::fromHsv((i * 37) % 360, 200, 220);
        // Mostly hairlines and thin pens, as drawings have them; every seventh figure a thick outline.
        const int pen = w.createPen(wmf::PenSolid, i % 7 == 0 ? 12 : i % 4, color.darker(150));
        const int brush = i % 5 == 0 ? w.createHatchBrush(i % 6, color) : w.createBrush(color);
        w.select(pen);
        w.select(brush);
        const int cx = 600 + (i * 211) % 4800, cy = 1200 + (i * 137) % 2800;
        QPolygon star;
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6;
            const int r = k % 2 ? 60 : 140;
            star << QPoint(cx + int(r * std::cos(a)), cy + int(r * std::sin(a)));
        }
        switch (i % 4) {
        case 0: w.polygon(std::span<const QPoint>(star.constData(), star.size())); break;
        case 1: w.ellipse(QRect(cx - 120, cy - 80, 240, 160)); break;
        case 2: w.polyline(std::span<const QPoint>(star.constData(), star.size())); break;
        default: w.rectangle(QRect(cx - 100, cy - 60, 200, 120)); break;
        }
        w.deleteObject(pen);
        w.deleteObject(brush);
    }
}

QImage photo(int width, int height, int seed) {
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255 / width + seed * 40) & 0xFF, (y * 255 / height) & 0xFF, ((x ^ y) + seed * 90) & 0xFF);
    }
    return img;
}

}  // namespace

QByteArray largePage() {
    wmf::Writer w = pageWriter();
    heading(w);
    // Four bitmaps of 410 x 410 at 24 bits: 2 MB.
    for (int i = 0; i < 4; ++i) w.stretchDIBits(QRect(300 + i * 1350, 2300, 1200, 1200), photo(410, 410, i));
    figures(w, 200);
    text(w, 40, 900);
    w.select(w.createNullPen());
    w.select(w.createNullBrush());
    w.rectangle(QRect(0, 0, 5761, 4321));
    return w.finish();
}

QByteArray ordinaryPage() {
    wmf::Writer w = pageWriter();
    heading(w);
    text(w, 20, 900);
    figures(w, 30);
    w.select(w.createNullPen());
    w.select(w.createNullBrush());
    w.rectangle(QRect(0, 0, 5761, 4321));
    return w.finish();
}

}  // namespace wmfbench
