#pragma once
// The registration point of the live pages: each one is a module under demos/ that adds its
// controls and handlers to the page template.

#include "catalogue/page_template.h"

#include <span>

namespace demos {
std::span<const catalogue::LivePage> livePages();
}
