// Page 46: Rubin's vase: a white vase between two black faces in profile.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "figure.h"
#include "layout.h"
#include "pages.h"

namespace assets {

void ilu046(Page& page)
{
    // Kept well clear of "continúa".
    Figure f = Figure::fitted(page, page.standard(Arrangement::TextLeft, 2600).adjusted(0, 0, 0, -60), 5.4, 6);
    // The right face's profile, from the top of the head down to the neck: x is the distance from the middle.
    const QPointF profile[] = {{1.5, -3.0}, {1.36, -2.5}, {1.22, -1.95}, {1.44, -1.62}, {1.34, -1.35}, {1.05, -0.98},
                               {1.38, -0.8}, {1.26, -0.58}, {1.44, -0.44}, {1.3, -0.28}, {1.55, -0.02},
                               {1.33, 0.38}, {1.72, 0.86}, {1.78, 1.6}, {1.45, 2.2}, {1.2, 2.55}, {1.6, 3.0}};
    page.fillOnly(Qt::black);
    f.rect(QRectF(-2.7, -3, 5.4, 6));
    QPolygonF vase;
    for (const QPointF& p : profile)
        vase << p;
    for (int i = int(std::size(profile)) - 1; i >= 0; --i)
        vase << QPointF(-profile[i].x(), profile[i].y());
    page.fillOnly(Qt::white);
    f.polygon(vase);
}

}  // namespace assets
