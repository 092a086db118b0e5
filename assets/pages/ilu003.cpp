// Page 3: the Müller-Lyer figures, their texts and controls are all live; the drawing keeps only
// the page furniture.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu003(Page& page)
{
    page.heading();
    page.continua();
}

}  // namespace assets
