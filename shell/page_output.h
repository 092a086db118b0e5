#pragma once
// A page leaves the atlas: saved as PNG, SVG or PDF (Ctrl+S) or printed (Ctrl+P). What leaves is
// what the reader sees of the page's picture box `Picture1`: the drawing, drawn again as vectors at
// the size of the output, and in front of it the live figures and the controls as they stand.

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;
class QPrinter;

namespace shell {

class Program;
class Screen;

enum class PageFormat { Png, Svg, Pdf };

inline constexpr int kPngWidth = 1920;  // a saved PNG's width unless another is asked for
inline constexpr int kPngMinWidth = 640;
inline constexpr int kPngMaxWidth = 7680;

// True for the screens that can be saved and printed: the pages, which carry `Picture1`.
bool isPage(const Screen& screen);
// The page's number (1..117), from its screen name.
int pageNumber(const Screen& screen);
// The name the save dialog proposes: "espejismar-014".
QString proposedFileName(const Screen& page);

// The type of a file: its extension decides; without a known one, the chosen filter.
PageFormat formatFor(const QString& fileName, const QString& chosenFilter);
// The file name with the extension of `format` added when it has none of its own.
QString withExtension(const QString& fileName, PageFormat format);

// The page's aspect: the width of `Picture1` over its height.
double pageAspect(Screen& page);
// Paints the page into `target` of `painter`, scaled to fill it.
void paintPage(Screen& page, QPainter& painter, const QRectF& target);
// The page as an image `width` pixels wide at the page's aspect.
QImage pageImage(Screen& page, int width = kPngWidth);

// Writes the page to `path` through a temporary file in the same folder that replaces `path` only
// once it is complete. Returns the reason, in Spanish, when the page could not be saved.
std::optional<QString> savePage(Screen& page, const QString& path, PageFormat format, int pngWidth = kPngWidth);
// Prints the page on `printer`, fitted to the paper with its aspect, centred.
void printPage(Screen& page, QPrinter& printer);

// What the dialogs do once the reader has chosen: save, and say in one message box why not.
bool saveChosen(Screen& page, const QString& path, const QString& chosenFilter, int pngWidth = kPngWidth);

// Ctrl+S and Ctrl+P on a page: the file dialog "Guardar la página" and the print dialog. The page
// is looked up again by name when the dialog closes: its timers went on meanwhile.
void savePageDialog(Program& program, const QString& page);
void printPageDialog(Program& program, const QString& page);

}  // namespace shell
