#pragma once
// Placeable Windows metafiles: reading, drawing.
//
// read() parses the bytes once into an immutable, validated list of drawing commands;
// render() replays that list with a QPainter so that the file's bounding box fills a target
// rectangle exactly, each axis scaled on its own.

#include <QByteArrayView>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPainter;

namespace wmf {

class Document;  // the parsed, immutable drawing

struct Error {
    qint64 offset = 0;  // byte offset in the file where the fault was found
    QString message;    // what is wrong, in plain words
};

struct ReadResult {
    std::shared_ptr<const Document> document;  // null when the file cannot be drawn at all
    std::optional<Error> error;                // set when reading stopped early (document may still hold what came before)
    QStringList warnings;                      // e.g. a wrong header checksum: reported, the drawing is still shown
    bool ok() const { return document && !error; }
};

ReadResult read(QByteArrayView bytes);

// The placeable header's bounding box, in metafile units, and the units per inch.
QRect boundingBox(const Document& doc);
int unitsPerInch(const Document& doc);

// Draws the document so that its bounding box fills `target` (in the painter's current coordinates).
void render(const Document& doc, QPainter& painter, const QRectF& target);

}  // namespace wmf
