#include "wmf_dib.h"

#include "wmf_writer.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <vector>

namespace wmf {
namespace {

constexpr quint32 BiRgb = 0;
constexpr quint32 BiRle8 = 1;
constexpr quint32 BiRle4 = 2;
constexpr quint32 BiBitfields = 3;

quint16 u16At(QByteArrayView b, qsizetype at) { return qFromLittleEndian<quint16>(b.data() + at); }
quint32 u32At(QByteArrayView b, qsizetype at) { return qFromLittleEndian<quint32>(b.data() + at); }

DecodedDib fail(QString message) {
    DecodedDib d;
    d.error = std::move(message);
    return d;
}

// One channel described by a bit mask, scaled to 0..255.
struct Channel {
    quint32 mask = 0;
    int shift = 0;
    quint32 max = 0;
    explicit Channel(quint32 m) : mask(m) {
        if (mask == 0) return;
        shift = std::countr_zero(mask);
        max = mask >> shift;
    }
    int value(quint32 pixel) const {
        if (max == 0) return 0;
        return int(((pixel & mask) >> shift) * 255u / max);
    }
};

// Expands run-length encoded rows into one palette index per pixel; false when the data is malformed.
bool expandRle(QByteArrayView data, int width, int height, int bits, std::vector<quint8>& out) {
    out.assign(size_t(width) * size_t(height), 0);
    qsizetype i = 0;
    int x = 0, y = 0;  // y counts rows in storage order
    auto put = [&](quint8 v) {
        if (x < width && y < height) out[size_t(y) * width + x] = v;
        ++x;
    };
    while (i + 1 < data.size()) {
        const quint8 count = quint8(data[i]);
        const quint8 value = quint8(data[i + 1]);
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                put(bits == 8 ? value : (k % 2 == 0 ? value >> 4 : value & 0x0F));
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            return true;
        } else if (value == 2) {  // delta
            if (i + 1 >= data.size()) return false;
            x += quint8(data[i]);
            y += quint8(data[i + 1]);
            i += 2;
        } else {  // absolute run of `value` pixels
            const int n = value;
            const qsizetype bytes = bits == 8 ? n : (n + 1) / 2;
            const qsizetype padded = (bytes + 1) & ~qsizetype(1);
            if (i + bytes > data.size()) return false;
            for (int k = 0; k < n; ++k) {
                const quint8 b = quint8(data[i + (bits == 8 ? k : k / 2)]);
                put(bits == 8 ? b : (k % 2 == 0 ? b >> 4 : b & 0x0F));
            }
            i += std::min(padded, data.size() - i);
        }
        if (y >= height) return true;
    }
    return true;
}

}  // namespace

DecodedDib decodeDib(QByteArrayView bytes, int colorUsage) {
    if (bytes.size() < 4) return fail(QStringLiteral("bitmap header missing"));
    const quint32 headerSize = u32At(bytes, 0);
    qint64 width = 0, height = 0;
    int bitCount = 0;
    quint32 compression = BiRgb;
    quint32 colorsUsed = 0;
    int colorEntryBytes = 4;
    quint32 masks[3] = {0, 0, 0};
    qsizetype pos = 0;

    if (headerSize == 12) {
        if (bytes.size() < 12) return fail(QStringLiteral("bitmap core header truncated"));
        width = u16At(bytes, 4);
        height = qint16(u16At(bytes, 6));
        bitCount = u16At(bytes, 10);
        colorEntryBytes = 3;
        pos = 12;
    } else if (headerSize >= 40 && headerSize <= 124) {
        if (bytes.size() < qsizetype(headerSize))
            return fail(QStringLiteral("bitmap header claims %1 bytes, %2 present").arg(headerSize).arg(bytes.size()));
        width = qint32(u32At(bytes, 4));
        height = qint32(u32At(bytes, 8));
        bitCount = u16At(bytes, 14);
        compression = u32At(bytes, 16);
        colorsUsed = u32At(bytes, 32);
        pos = headerSize;
        if (compression == BiBitfields) {
            if (headerSize >= 52) {
                for (int k = 0; k < 3; ++k) masks[k] = u32At(bytes, 40 + 4 * k);
            } else {
                if (bytes.size() < pos + 12) return fail(QStringLiteral("bitmap colour masks truncated"));
                for (int k = 0; k < 3; ++k) masks[k] = u32At(bytes, pos + 4 * k);
                pos += 12;
            }
        }
    } else {
        return fail(QStringLiteral("unknown bitmap header size %1").arg(headerSize));
    }

    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return fail(QStringLiteral("bitmap of %1 x %2 pixels").arg(width).arg(height));
    const bool bottomUp = height > 0;
    height = std::abs(height);
    if (width > 65535 || height > 65535)
        return fail(QStringLiteral("bitmap of %1 x %2 pixels is too large").arg(width).arg(height));
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return fail(QStringLiteral("unsupported bitmap depth of %1 bits").arg(bitCount));
    const bool rle = compression == BiRle8 || compression == BiRle4;
    if (!(compression == BiRgb || (compression == BiBitfields && (bitCount == 16 || bitCount == 32)) ||
          (compression == BiRle8 && bitCount == 8) || (compression == BiRle4 && bitCount == 4)))
        return fail(QStringLiteral("unsupported bitmap compression %1 at %2 bits").arg(compression).arg(bitCount));

    // Colour table.
    std::vector<QRgb> palette;
    if (bitCount <= 8) {
        const quint32 full = 1u << bitCount;
        const quint32 entries = colorsUsed == 0 ? full : colorsUsed;
        const qint64 entryBytes = colorUsage == 1 ? 2 : colorEntryBytes;
        if (entries > 65536 || pos + qint64(entries) * entryBytes > bytes.size())
            return fail(QStringLiteral("bitmap colour table of %1 entries does not fit in %2 bytes")
                            .arg(entries).arg(bytes.size()));
        palette.assign(full, qRgb(0, 0, 0));
        for (quint32 k = 0; k < std::min(entries, full); ++k) {
            if (colorUsage == 1) {
                const int index = u16At(bytes, pos + 2 * k);
                const int grey = bitCount == 1 ? (index ? 255 : 0) : (index * 255 / int(full - 1)) & 0xFF;
                palette[k] = qRgb(grey, grey, grey);
            } else {
                const char* e = bytes.data() + pos + qsizetype(k) * colorEntryBytes;
                palette[k] = qRgb(quint8(e[2]), quint8(e[1]), quint8(e[0]));
            }
        }
        pos += qsizetype(entries) * entryBytes;
    } else if (colorsUsed > 0 && colorsUsed <= 65536 && pos + qint64(colorsUsed) * 4 <= bytes.size() &&
               compression == BiRgb) {
        // An optional table for palette devices; the pixels carry their colours.
        const qint64 stride = ((width * bitCount + 31) / 32) * 4;
        if (bytes.size() - pos - qint64(colorsUsed) * 4 >= stride * height) pos += qsizetype(colorsUsed) * 4;
    }

    const QByteArrayView pixels = bytes.sliced(pos);
    DecodedDib out;
    out.bottomUp = bottomUp;
    out.monochrome = bitCount == 1;
    const int w = int(width), h = int(height);

    std::vector<quint8> expanded;
    qint64 stride = ((width * bitCount + 31) / 32) * 4;
    if (rle) {
        // Each pair of bytes yields at most 255 pixels; refuse canvases the data could never fill.
        if (width * height > qint64(pixels.size()) * 256 + 65536)
            return fail(QStringLiteral("compressed bitmap of %1 x %2 pixels from %3 bytes").arg(w).arg(h).arg(pixels.size()));
        if (!expandRle(pixels, w, h, bitCount, expanded))
            return fail(QStringLiteral("malformed run-length bitmap data"));
    } else if (stride * height > pixels.size()) {
        return fail(QStringLiteral("bitmap of %1 x %2 pixels at %3 bits needs %4 bytes, %5 present")
                        .arg(w).arg(h).arg(bitCount).arg(stride * height).arg(pixels.size()));
    }

    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull()) return fail(QStringLiteral("no memory for a bitmap of %1 x %2 pixels").arg(w).arg(h));

    if (bitCount == 16 && compression == BiRgb) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    } else if (bitCount == 32 && compression == BiRgb) {
        masks[0] = 0x00FF0000;
        masks[1] = 0x0000FF00;
        masks[2] = 0x000000FF;
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

    for (int row = 0; row < h; ++row) {
        const int y = bottomUp ? h - 1 - row : row;  // image row of stored row `row`
        auto* out32 = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (rle) {
            const quint8* src = expanded.data() + size_t(row) * w;
            for (int x = 0; x < w; ++x) out32[x] = palette[src[x] & (palette.size() - 1)];
            continue;
        }
        const auto* src = reinterpret_cast<const quint8*>(pixels.data() + row * stride);
        switch (bitCount) {
        case 1:
            for (int x = 0; x < w; ++x) out32[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
            break;
        case 4:
            for (int x = 0; x < w; ++x) out32[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F];
            break;
        case 8:
            for (int x = 0; x < w; ++x) out32[x] = palette[src[x]];
            break;
        case 16:
            for (int x = 0; x < w; ++x) {
                const quint32 p = src[2 * x] | (quint32(src[2 * x + 1]) << 8);
                out32[x] = qRgb(red.value(p), green.value(p), blue.value(p));
            }
            break;
        case 24:
            for (int x = 0; x < w; ++x) out32[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            break;
        case 32:
            if (compression == BiRgb) {
                for (int x = 0; x < w; ++x) out32[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
            } else {
                for (int x = 0; x < w; ++x) {
                    const quint32 p = qFromLittleEndian<quint32>(src + 4 * x);
                    out32[x] = qRgb(red.value(p), green.value(p), blue.value(p));
                }
            }
            break;
        }
    }
    out.image = std::move(image);
    return out;
}

QByteArray encodeDib(const QImage& source, int bitCount) {
    if (source.isNull()) return {};
    QImage image;
    std::vector<QRgb> palette;
    if (bitCount == 1 || bitCount == 4 || bitCount == 8) {
        image = source.format() == QImage::Format_Indexed8 ? source : source.convertToFormat(QImage::Format_Indexed8);
        const auto table = image.colorTable();
        if (table.size() > (1 << bitCount)) return {};
        palette.assign(table.begin(), table.end());
        palette.resize(size_t(1) << bitCount, qRgb(0, 0, 0));
    } else if (bitCount == 24) {
        image = source.convertToFormat(QImage::Format_BGR888);
    } else if (bitCount == 32) {
        image = source.convertToFormat(QImage::Format_RGB32);
    } else {
        return {};
    }
    const int w = image.width(), h = image.height();
    const qsizetype stride = ((qsizetype(w) * bitCount + 31) / 32) * 4;
    QByteArray out(40 + qsizetype(palette.size()) * 4 + stride * h, '\0');
    char* d = out.data();
    qToLittleEndian<quint32>(40, d);
    qToLittleEndian<qint32>(w, d + 4);
    qToLittleEndian<qint32>(h, d + 8);  // bottom-up
    qToLittleEndian<quint16>(1, d + 12);
    qToLittleEndian<quint16>(quint16(bitCount), d + 14);
    qToLittleEndian<quint32>(0, d + 16);
    qToLittleEndian<quint32>(quint32(stride * h), d + 20);
    qToLittleEndian<qint32>(3780, d + 24);  // 96 dots per inch
    qToLittleEndian<qint32>(3780, d + 28);
    qToLittleEndian<quint32>(quint32(palette.size()), d + 32);
    qToLittleEndian<quint32>(0, d + 36);
    char* p = d + 40;
    for (QRgb c : palette) {
        p[0] = char(qBlue(c));
        p[1] = char(qGreen(c));
        p[2] = char(qRed(c));
        p[3] = 0;
        p += 4;
    }
    for (int row = 0; row < h; ++row) {
        const uchar* src = image.constScanLine(h - 1 - row);
        auto* dst = reinterpret_cast<quint8*>(p + row * stride);
        switch (bitCount) {
        case 1:
            for (int x = 0; x < w; ++x)
                if (src[x] & 1) dst[x >> 3] |= quint8(0x80 >> (x & 7));
            break;
        case 4:
            for (int x = 0; x < w; ++x) dst[x >> 1] |= quint8((src[x] & 0x0F) << ((x & 1) ? 0 : 4));
            break;
        case 8:
        case 24:
            std::copy_n(src, qsizetype(w) * (bitCount / 8), dst);
            break;
        case 32:
            for (int x = 0; x < w; ++x) {
                const QRgb c = reinterpret_cast<const QRgb*>(src)[x];
                dst[4 * x] = quint8(qBlue(c));
                dst[4 * x + 1] = quint8(qGreen(c));
                dst[4 * x + 2] = quint8(qRed(c));
                dst[4 * x + 3] = 0;
            }
            break;
        }
    }
    return out;
}

}  // namespace wmf
