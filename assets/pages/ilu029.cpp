// Page 29: Münsterberg's illusion: shifted rows of black and white squares with black joints.

#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu029(Page& page)
{
    motif::munsterbergBoard(page, Qt::black);
}

}  // namespace assets
