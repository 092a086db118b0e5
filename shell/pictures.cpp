#include "pictures.h"

#include "metafile/wmf.h"

#include <QPainter>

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

PictureStore::PictureStore(Loader loader) : loader_(std::move(loader)) {
    images_.setMaxCost(96 * 1024);  // about 96 MB of rendered pages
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
    if (ref.key.isEmpty())
        return renderPicture(*ref.document, size, dpr);
    const QString key = QStringLiteral("%1@%2x%3x%4").arg(ref.key).arg(size.width()).arg(size.height()).arg(dpr);
    if (QImage* hit = images_.object(key))
        return *hit;
    QImage img = renderPicture(*ref.document, size, dpr);
    images_.insert(key, new QImage(img), int(img.sizeInBytes() / 1024) + 1);
    return img;
}

}  // namespace shell
