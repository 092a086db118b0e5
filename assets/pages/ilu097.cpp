// Page 97: the peripheral drift illusion: two discs of sawtooth gradients that seem to turn when
// the gaze moves or the eyes blink, each from dark to light.

#include <cmath>

#include "figure.h"
#include "layout.h"
#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu097(Page& page)
{
    Figure f = page.figure(Arrangement::TextTop, 11.8, 5.6);
    // Three rings of patches around a plain grey centre. Every patch is a sawtooth: from black up to
    // white in equal steps, then straight back to black. On the left disc the grey rises clockwise,
    // on the right disc anticlockwise, so that the two seem to turn opposite ways.
    const double radius = 2.75, hub = 0.65;
    const int rings = 3, steps = 24;
    const double width = (radius - hub) / rings;
    for (int disc = 0; disc < 2; ++disc) {
        const QPointF centre(disc == 0 ? -3.05 : 3.05, 0);
        const double turn = disc == 0 ? 1 : -1;
        // Mid grey under the rings, so that their edges do not show the white page.
        page.fillOnly(QColor(0x80, 0x80, 0x80));
        f.circle(centre, radius);
        for (int ring = 0; ring < rings; ++ring) {
            const double r0 = hub + ring * width, r1 = r0 + width;
            // Patches about one and a half times as long as the ring is wide, half a patch apart
            // from ring to ring so that no edge runs straight through the disc.
            const int patches = int(std::lround(2 * M_PI * (r0 + r1) / 2 / (1.5 * width)));
            const double span = 2 * M_PI / patches;
            // Each step is laid from its start to the end of the patch and the next one over it,
            // so that no seam of the page shows between steps.
            for (int p = 0; p < patches; ++p) {
                const double start = p + (ring % 2) * 0.5;
                for (int s = 0; s < steps; ++s) {
                    const int grey = int(std::lround(255.0 * s / (steps - 1)));
                    motif::sector(f, centre, r0, r1, (start + double(s) / steps) * span * turn,
                                  (start + 1) * span * turn, QColor(grey, grey, grey));
                }
            }
        }
        page.fillOnly(QColor(0x80, 0x80, 0x80));
        f.circle(centre, hub);
    }
}

}  // namespace assets
