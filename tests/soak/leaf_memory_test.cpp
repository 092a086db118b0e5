// Leafing through the whole atlas, page 1 to 117 and back, ten times: the resident memory after
// the tenth pass stays within 1 MB of what it was after the first.

#include "app/atlas.h"
#include "shell/program.h"
#include "shell/units.h"
#include "tests/soak/process.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using soak::residentKb;
using soak::settle;

QString pageName(int n) {
    return QStringLiteral("ilu%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Presses `button` on page `from`; the page it leads to must be the only one open.
void press(shell::Program& p, int from, const char* button, int to) {
    shell::Screen* page = p.loaded(pageName(from));
    ASSERT_NE(page, nullptr) << "page " << from << " is not open";
    page->button(button).click();
    settle();
    ASSERT_NE(p.loaded(pageName(to)), nullptr) << button << " on page " << from << " did not open page " << to;
    ASSERT_EQ(p.loadedScreens().size(), 2u);  // the page and the backdrop
}

TEST(LeafMemory, TenPassesThroughTheAtlasKeepResidentMemoryFlat) {
    shell::setTwipsPerPixel(15);
    espejismar::Atlas atlas;
    shell::Program& p = atlas.program();
    std::vector<int> ends;
    p.hooks.end = [&ends](int code) { ends.push_back(code); };
    p.Show("fondo");
    p.Show("ilu001");
    settle();

    std::vector<long> afterPass;
    for (int pass = 1; pass <= 10; ++pass) {
        for (int n = 1; n < 117; ++n)
            ASSERT_NO_FATAL_FAILURE(press(p, n, "Command3", n + 1));
        for (int n = 117; n > 1; --n)
            ASSERT_NO_FATAL_FAILURE(press(p, n, "Command2", n - 1));
        afterPass.push_back(residentKb());
    }
    EXPECT_TRUE(ends.empty());
    QString passes;
    for (long kb : afterPass)
        passes += QString::number(kb) + " ";
    std::printf("resident memory after each pass (kB): %s\n", qPrintable(passes));
    EXPECT_LE(afterPass.back() - afterPass.front(), 1024) << "resident memory grew by "
                                                          << afterPass.back() - afterPass.front() << " kB";
}

}  // namespace
