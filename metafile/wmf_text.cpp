#include "wmf_text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace wmf {
namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the set is Latin-1. Undefined bytes keep their C1 value.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const char* encodingName(int charset) {
    switch (charset) {
    case 128: return "Shift_JIS";
    case 129: return "windows-949";
    case 130: return "windows-1361";
    case 134: return "GBK";
    case 136: return "Big5";
    case 161: return "windows-1253";
    case 162: return "windows-1254";
    case 163: return "windows-1258";
    case 177: return "windows-1255";
    case 178: return "windows-1256";
    case 186: return "windows-1257";
    case 204: return "windows-1251";
    case 222: return "windows-874";
    case 238: return "windows-1250";
    case 255: return "IBM437";
    default: return nullptr;  // 0 ANSI, 1 default, 2 symbol, 77 Mac: treated as Windows-1252
    }
}

QString decode1252(QByteArrayView bytes) {
    QString out;
    out.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

QByteArray encode1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = static_cast<char>(u);
        } else {
            for (int i = 0; i < 32; ++i)
                if (cp1252High[i] == u) byte = static_cast<char>(0x80 + i);
        }
        out.append(byte);
    }
    return out;
}

}  // namespace

QString decodeText(QByteArrayView bytes, int charset) {
    if (const char* name = encodingName(charset)) {
        QStringDecoder decoder(name);
        if (decoder.isValid()) {
            QString s = decoder.decode(bytes);
            if (!decoder.hasError()) return s;
        }
    }
    return decode1252(bytes);
}

QByteArray encodeText(const QString& text, int charset) {
    if (const char* name = encodingName(charset)) {
        QStringEncoder encoder(name);
        if (encoder.isValid()) {
            QByteArray b = encoder.encode(text);
            if (!encoder.hasError()) return b;
        }
    }
    return encode1252(text);
}

}  // namespace wmf
