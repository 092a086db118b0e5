#pragma once
// The shared layout of the page drawings: format, bounding box and logical window, the family
// heading, "continúa", the invisible frame, the text styles and the standard arrangements of title,
// text and figure. Every page drawing is built on a Page.

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include "canvas.h"
#include "figure.h"
#include "catalogue/plan.h"

namespace assets {

inline constexpr int kUnitsPerInch = 1440;
inline constexpr QRect kPageBox{0, 0, 14420, 10820};   // bounding box of every page drawing but 115
inline constexpr QRect kPageWindow{0, 0, 5768, 4328};  // logical window of every page drawing but 115
inline constexpr QRect kPage115Box{0, 0, 13580, 10057};
inline constexpr QRect kPage115Window{192, 172, 5432, 4023};  // set first; its content is drawn in kPageWindow
inline constexpr QRect kFrame{0, 0, 5761, 4321};  // the invisible frame rectangle (corners (0,0)-(5761,4321))

// Family heading: drawn at the two shadow origins, then on top.
inline constexpr QPoint kHeadingShadowFar{266, 496};
inline constexpr QPoint kHeadingShadowNear{262, 492};
inline constexpr QPoint kHeadingOrigin{250, 480};
inline constexpr QPoint kContinuaOrigin{4896, 4128};
inline const QString kContinua = QStringLiteral("continúa");

// Margins of the page content, in logical units.
inline constexpr double kLeft = 250;
inline constexpr double kRight = 5518;
inline constexpr double kContentTop = 640;   // below the heading
inline constexpr double kContentBottom = 4000;  // the top of "continúa" (figures stop short of it)
// The lowest a figure of a standard page reaches: 40 units above the top of "continúa", so that the
// two never run together.
inline constexpr double kFigureBottom = kContentBottom - 40;

// The page as the reader shows it at 100 % (on a 1920 x 1080 screen), in pixels: figures that must
// fall on whole pixels there are laid out in these.
inline constexpr QSize kReaderPage{632, 453};
// The logical height of one pixel of that page: strokes that must show there are sized in these.
inline constexpr double kReaderPixel = double(kPageWindow.height()) / kReaderPage.height();

// The heading of the family a page belongs to ("Ilusiones de distorsión" ... "Postimagen").
QString familyHeading(int page);
bool hasHeading(int page);   // all but page 78
bool hasContinua(int page);  // all but pages 4, 77 and 102
QRect pageBox(int page);
QRect pageWindow(int page);

namespace style {
extern const TextStyle heading;
extern const TextStyle headingShadowFar;
extern const TextStyle headingShadowNear;
extern const TextStyle title;
extern const TextStyle body;
extern const TextStyle continua;
extern const TextStyle caption;  // small labels inside figures
extern const TextStyle hint;     // what to look at, under an exercise's text
}  // namespace style

enum class Arrangement {
    TextTop,    // title and text across the page, the figure below
    TextLeft,   // title across the page, text in a left column, the figure on the right
    TextRight,  // title across the page, the figure on the left, text in a right column
};

class Page : public Canvas {
public:
    explicit Page(int number);

    int number() const { return number_; }
    const catalogue::PagePlan& plan() const { return plan_; }

    // The page furniture; each does nothing on the pages that lack it.
    void heading();
    void continua();

    // The title of the page's illusion, with person and year where the plan has them; returns the
    // y just below it.
    double title(double baselineY = 860, bool withPerson = true);
    // Paragraph i of the page's text (empty when there is none).
    QString paragraph(int i) const;
    // The page's text (or `text`) wrapped into a column.
    WrappedText body(const QRectF& column);
    WrappedText body(const QString& text, const QRectF& column, const TextStyle& textStyle = style::body);

    // Heading, title, text and "continúa" in one of the standard arrangements; returns the rectangle
    // left for the figure. `textWidth` is the column width for TextLeft and TextRight.
    QRectF standard(Arrangement arrangement, double textWidth = 2500);
    // The standard page with a figure of `width` x `height` square units as large as its space allows.
    Figure figure(Arrangement arrangement, double width, double height, double textWidth = 2500);

private:
    int number_;
    catalogue::PagePlan plan_;
};

// `style` made small enough for the longest line of `text` (lines split at forced breaks) to fit `width`.
TextStyle fitting(const QString& text, TextStyle style, double width);

// Logical page units for a position given in twips of the page picture (the drawing is stretched
// over a picture box 8880 x 6240 twips), so that drawings can leave room for the live controls.
QPointF fromPictureTwips(QPointF twips);
QRectF fromPictureTwips(const QRectF& twips);

// The drawing a page has while it has no artwork of its own: the standard page with a framed
// space naming the illusion where its figure will go.
void placeholder(Page& page);

}  // namespace assets
