// Page 20: the Wundt illusion: the same red lines on fans that meet at the sides.

#include <QLineF>
#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu020(Page& page)
{
    using namespace motif;
    // Lowered as on page 19, so that the tips of the fans stand as clear of the text as the rays there.
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextTop).adjusted(0, 95, 0, 0), 10, 5.4);
    const QColor grey(0x40, 0x40, 0x40);
    // Each line starts a little out from its fan's point, where twenty-one of them would merge into
    // a dark wedge: as on page 19, where neighbouring lines lie about a line's width apart. The red
    // lines end well inside that.
    constexpr double kInner = 0.7;
    for (int i = -10; i <= 10; ++i) {
        const double y = i * 0.27;
        for (const QPointF point : {QPointF(-5, 0), QPointF(5, 0)}) {
            const QPointF tip(0, y), along = (tip - point) / QLineF(point, tip).length();
            f.bar(point + along * kInner, tip, 0.035, grey);
        }
    }
    // The red lines run close to the axis and end just inside the fans' outer rays (which pass 0.6
    // from the axis 1.11 units from the points), so that rays cross them along their whole length:
    // an uncrossed end would hold a line visibly straight.
    f.bar(QPointF(-3.85, -0.6), QPointF(3.85, -0.6), kRedLine, kRed);
    f.bar(QPointF(-3.85, 0.6), QPointF(3.85, 0.6), kRedLine, kRed);
}

}  // namespace assets
