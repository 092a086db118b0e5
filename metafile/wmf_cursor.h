#pragma once
// Little-endian reading of a record body. A read past the end yields zero and marks the cursor as
// failed, so a record is parsed field by field and checked once at the end.

#include <QByteArrayView>
#include <QtEndian>

namespace wmf {

class Cursor {
public:
    explicit Cursor(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype remaining() const { return failed_ ? 0 : bytes_.size() - pos_; }
    qsizetype position() const { return pos_; }
    bool failed() const { return failed_; }

    quint8 u8() { return take(1) ? quint8(bytes_[pos_ - 1]) : 0; }
    quint16 u16() { return take(2) ? qFromLittleEndian<quint16>(bytes_.data() + pos_ - 2) : 0; }
    qint16 i16() { return qint16(u16()); }
    quint32 u32() { return take(4) ? qFromLittleEndian<quint32>(bytes_.data() + pos_ - 4) : 0; }
    QByteArrayView bytes(qsizetype n) {
        if (!take(n)) return {};
        return bytes_.sliced(pos_ - n, n);
    }
    QByteArrayView rest() { return bytes(remaining()); }
    void skip(qsizetype n) { take(n); }

private:
    bool take(qsizetype n) {
        if (failed_ || n < 0 || n > bytes_.size() - pos_) {
            failed_ = true;
            return false;
        }
        pos_ += n;
        return true;
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

}  // namespace wmf
