#include "live_pages.h"

#include "lines/ilu003.h"
#include "lines/ilu006.h"
#include "lines/ilu014.h"
#include "alignment/ilu027.h"
#include "alignment/ilu033.h"
#include "alignment/ilu039.h"
#include "contrast/ilu056.h"
#include "contrast/ilu057.h"
#include "contrast/ilu066.h"
#include "contrast/ilu088.h"

namespace demos {

// One row per live page, as each module lands: {number, controls, handlers}.
std::span<const catalogue::LivePage> livePages() {
    static const catalogue::LivePage pages[] = {
        {0, nullptr, nullptr},  // keeps the table non-empty; page 0 does not exist
        {3, demos::ilu003::controls, demos::ilu003::wire},
        {6, demos::ilu006::controls, demos::ilu006::wire},
        {14, demos::ilu014::controls, demos::ilu014::wire},
        {27, demos::ilu027::controls, demos::ilu027::wire},
        {33, demos::ilu033::controls, demos::ilu033::wire},
        {39, demos::ilu039::controls, demos::ilu039::wire},
        {56, demos::ilu056::controls, demos::ilu056::wire},
        {57, demos::ilu057::controls, demos::ilu057::wire},
        {66, demos::ilu066::controls, demos::ilu066::wire},
        {88, demos::ilu088::controls, demos::ilu088::wire},
    };
    return pages;
}

}  // namespace demos
