#pragma once
// The page template: every page `ilu001` to `ilu117` is this window, its `Picture1` with the page
// drawing, the navigation bar and `Label21`, plus whatever a live page adds.

#include "pages.h"
#include "shell/design.h"

#include <span>
#include <vector>

namespace shell {
class Program;
class Screen;
}  // namespace shell

namespace catalogue {

// What a live page adds to the template: its controls (front to back; those on the window lie
// in front of `Picture1`) and its handlers. One module under demos/ per live page.
struct LivePage {
    int number;
    std::vector<shell::Control> (*controls)();
    void (*wire)(shell::Screen& screen);
};

shell::ScreenDesign pageDesign(int number, const LivePage* live = nullptr);
void wireNavigation(shell::Screen& screen, int number);
// The page's title and text become the accessible name and description of its drawing.
void describeForScreenReaders(shell::Screen& screen, int number);
// Defines the 117 pages; `live` lists the live pages' additions.
void definePages(shell::Program& program, std::span<const LivePage> live);

}  // namespace catalogue
