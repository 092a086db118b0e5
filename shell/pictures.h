#pragma once
// Built-in drawings for screens: parsed when a screen needs them and rendered once per size. Only
// the drawings of the screens around the reader are kept (see Program): the screen in front, those
// one step away (rendered ahead, while the program is idle) and those that keep theirs for the run.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace wmf {
class Document;
}

namespace shell {

struct PictureRef {
    std::shared_ptr<const wmf::Document> document;
    QString key;  // names the drawing among the built-in ones; empty: not kept
};

// A built-in drawing as a screen shows it: its name and its size in device pixels.
struct PictureUse {
    QString name;
    QSize device;
    qreal dpr = 1;
    bool operator==(const PictureUse&) const = default;
};

// Renders a metafile so that its bounding box fills an image of the given size (device pixels).
QImage renderPicture(const wmf::Document& doc, QSize devicePixels, qreal devicePixelRatio);
// Parses bytes handed to a picture box; a drawing that cannot be read gives an empty reference.
PictureRef pictureFromBytes(QByteArrayView bytes);
// The size in device pixels of a picture stretched over an inner area of `inner` widget pixels, or,
// not stretched, at its own size (its bounding box at its units per inch).
QSize pictureSize(const wmf::Document& doc, QSize inner, bool stretch, qreal devicePixelRatio);

class PictureStore {
public:
    using Loader = std::function<QByteArray(const QString& name)>;
    explicit PictureStore(Loader loader);

    PictureRef picture(const QString& name);  // empty when there is no such drawing
    QImage rendered(const PictureRef& ref, QSize devicePixels, qreal devicePixelRatio);
    // Renders a built-in drawing now, unless it already is at that size.
    void prepare(const PictureUse& use);
    // Forgets every parsed drawing that `keep` does not name and every rendered picture that it
    // does not name at that size.
    void keepOnly(const std::vector<PictureUse>& keep);

    bool isRendered(const PictureUse& use) const;
    bool isParsed(const QString& name) const { return documents_.contains(name); }
    int renderCount() const { return renders_; }  // pictures rendered so far, for tests

private:
    struct Rendered {
        PictureUse use;
        QImage image;
    };
    static QString keyOf(const PictureUse& use);

    Loader loader_;
    QHash<QString, std::shared_ptr<const wmf::Document>> documents_;
    QHash<QString, Rendered> images_;  // by name and size
    int renders_ = 0;
};

}  // namespace shell
