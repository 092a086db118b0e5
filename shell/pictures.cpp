#include "pictures.h"

#include "metafile/wmf.h"
#include "units.h"

#include <QPainter>
#include <QSet>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace shell {

QImage renderPicture(const wmf::Document& doc, QSize size, qreal dpr) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    wmf::render(doc, p, QRectF(0, 0, size.width() / dpr, size.height() / dpr));
    return img;
}

PictureRef pictureFromBytes(QByteArrayView bytes) {
    auto result = wmf::read(bytes);
    return PictureRef{result.document, QString()};
}

QSize pictureSize(const wmf::Document& doc, QSize inner, bool stretch, qreal dpr) {
    QSize logical = inner;
    if (!stretch) {
        const QRect bb = wmf::boundingBox(doc);
        const double upi = wmf::unitsPerInch(doc);
        logical = QSize(toPixels(bb.width() * 1440.0 / upi), toPixels(bb.height() * 1440.0 / upi));
    }
    return (QSizeF(logical) * dpr).toSize();
}

PictureStore::PictureStore(Loader loader) : loader_(std::move(loader)) {}

QString PictureStore::keyOf(const PictureUse& use) {
    return QStringLiteral("%1@%2x%3x%4").arg(use.name).arg(use.device.width()).arg(use.device.height()).arg(use.dpr);
}

PictureRef PictureStore::picture(const QString& name) {
    auto it = documents_.find(name);
    if (it == documents_.end()) {
        const QByteArray bytes = loader_ ? loader_(name) : QByteArray();
        std::shared_ptr<const wmf::Document> doc;
        if (!bytes.isEmpty())
            doc = wmf::read(bytes).document;
        it = documents_.insert(name, doc);
    }
    return PictureRef{*it, *it ? name : QString()};
}

QImage PictureStore::rendered(const PictureRef& ref, QSize size, qreal dpr) {
    if (!ref.document)
        return {};
    if (ref.key.isEmpty()) {
        ++renders_;
        return renderPicture(*ref.document, size, dpr);
    }
    const PictureUse use{ref.key, size, dpr};
    const QString key = keyOf(use);
    if (auto it = images_.constFind(key); it != images_.constEnd())
        return it->image;
    ++renders_;
    QImage img = renderPicture(*ref.document, size, dpr);
    images_.insert(key, Rendered{use, img});
    return img;
}

void PictureStore::prepare(const PictureUse& use) {
    if (!isRendered(use))
        rendered(picture(use.name), use.device, use.dpr);
}

bool PictureStore::isRendered(const PictureUse& use) const {
    return images_.contains(keyOf(use));
}

void PictureStore::keepOnly(const std::vector<PictureUse>& keep) {
    QSet<QString> names, keys;
    for (const PictureUse& use : keep) {
        names.insert(use.name);
        keys.insert(keyOf(use));
    }
    const qsizetype dropped = documents_.removeIf([&](const auto& it) { return !names.contains(it.key()); }) +
                              images_.removeIf([&](const auto& it) { return !keys.contains(it.key()); });
#if defined(__GLIBC__)
    // The allocator keeps what was freed for later, mostly in the middle of its heap, where a page
    // of a megabyte and a parsed drawing of thousands of records leave holes: hand the whole free
    // pages back to the system (tens of microseconds, in idle time).
    if (dropped > 0)
        malloc_trim(0);
#else
    Q_UNUSED(dropped);
#endif
}

}  // namespace shell
