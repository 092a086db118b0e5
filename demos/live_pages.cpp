#include "live_pages.h"

namespace demos {

// One row per live page, as each module lands: {number, controls, handlers}.
std::span<const catalogue::LivePage> livePages() {
    static const catalogue::LivePage pages[] = {
        {0, nullptr, nullptr},  // keeps the table non-empty; page 0 does not exist
    };
    return pages;
}

}  // namespace demos
