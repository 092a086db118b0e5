// Page 30: the café wall: the same shifted rows, with grey mortar between them.

#include "motifs.h"
#include "pages.h"

namespace assets {

void ilu030(Page& page)
{
    motif::munsterbergBoard(page, QColor(0x88, 0x88, 0x88));
}

}  // namespace assets
