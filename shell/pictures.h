#pragma once
// Built-in drawings for screens: parsed once per run, rendered once per size and kept, so that a
// page opened again, or repainted, costs a copy and not a replay of its metafile.

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace wmf {
class Document;
}

namespace shell {

struct PictureRef {
    std::shared_ptr<const wmf::Document> document;
    QString key;  // identifies the drawing in the cache of rendered pictures; empty: not cached
};

// Renders a metafile so that its bounding box fills an image of the given size (device pixels).
QImage renderPicture(const wmf::Document& doc, QSize devicePixels, qreal devicePixelRatio);
// Parses bytes handed to a picture box; a drawing that cannot be read gives an empty reference.
PictureRef pictureFromBytes(QByteArrayView bytes);

class PictureStore {
public:
    using Loader = std::function<QByteArray(const QString& name)>;
    explicit PictureStore(Loader loader);

    PictureRef picture(const QString& name);  // empty when there is no such drawing
    QImage rendered(const PictureRef& ref, QSize devicePixels, qreal devicePixelRatio);

private:
    Loader loader_;
    QHash<QString, std::shared_ptr<const wmf::Document>> documents_;
    QCache<QString, QImage> images_;  // cost in kilobytes
};

}  // namespace shell
