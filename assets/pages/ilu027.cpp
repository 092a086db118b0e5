// Page 27: both line-continuation exercises, with their texts, are live controls; the drawing keeps
// only the page furniture.

#include "layout.h"
#include "pages.h"

namespace assets {

void ilu027(Page& page)
{
    page.heading();
    page.continua();
}

}  // namespace assets
