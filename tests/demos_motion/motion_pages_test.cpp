// What the five motion pages share: the tab order of their controls, and leaving a page while it
// animates: no tick of the old page runs, and coming back shows the page at rest.

#include "demos/motion/ilu103.h"
#include "demos/motion/ilu104.h"
#include "demos/motion/ilu107.h"
#include "demos/motion/ilu108.h"
#include "demos/motion/ilu109.h"
#include "tests/demos_lines/page_fixture.h"

#include <QTest>
#include <functional>

namespace {

struct MotionPage {
    const char* page;
    const char* next;
    std::vector<const char*> tabOrder;  // after Picture1 and the navigation bar
    std::vector<const char*> start;     // buttons that set it moving
    std::vector<const char*> timers;    // timers that must be off at rest
    std::function<std::vector<double>(shell::Program&)> state;  // the module variables the ticks change
    std::vector<double> fresh;  // what the first drawing of a visit sets them to (none: kept)
};

std::vector<MotionPage> motionPages() {
    return {
        {"ilu103", "ilu104", {"parar", "oscilar", "cuadro"}, {"oscilar"}, {"tiempo"},
         [](shell::Program& p) {
             auto& v = p.vars<demos::ilu103::Vars>("ilu103");
             return std::vector<double>{double(v.sentido), double(v.posicion)};
         },
         {}},
        {"ilu104", "ilu105", {"base1", "girar1", "base3", "base4", "girar2", "parar1", "parar2", "base2"}, {"girar1", "girar2"},
         {"tiempo1", "tiempo2"},
         [](shell::Program& p) {
             auto& v = p.vars<demos::ilu104::Vars>("ilu104");
             return std::vector<double>{double(v.fase1), double(v.fase2)};
         },
         {}},
        {"ilu107", "ilu108", {"parar1", "girar1", "fondo1", "fondo2", "girar2", "parar2"}, {"girar1", "girar2"},
         {"tiempo1", "tiempo2"},
         [](shell::Program& p) {
             auto& v = p.vars<demos::ilu107::Vars>("ilu107");
             return std::vector<double>{v.fase1, v.fase2};
         },
         {0, 0}},
        {"ilu108", "ilu109", {"parar", "iniciar", "fondo"}, {"iniciar"}, {"tiempo"},
         [](shell::Program& p) { return std::vector<double>{p.vars<demos::ilu108::Vars>("ilu108").fase}; }, {0}},
        {"ilu109", "ilu110", {"cua", "iniciar2", "parar2", "fondo2"}, {"iniciar2"}, {"tiempo2"},
         [](shell::Program& p) { return std::vector<double>{double(p.vars<demos::ilu109::Vars>("ilu109").nivel)}; }, {110}},
    };
}

class MotionPages : public LivePageTest {};

TEST_F(MotionPages, TabOrderFollowsTheNavigationBar) {
    for (const MotionPage& m : motionPages()) {
        SCOPED_TRACE(m.page);
        shell::Screen& s = show(m.page);
        std::vector<QString> expected = {"Picture1", "Command1", "Command2", "Command3"};
        for (const char* name : m.tabOrder)
            expected.push_back(QString::fromLatin1(name));
        std::vector<QString> actual;
        for (QWidget* w : s.tabOrder())
            actual.push_back(w->objectName());
        EXPECT_EQ(actual, expected);
        // The demonstration buttons keep the ordinary pointer.
        for (const char* start : m.start)
            EXPECT_FALSE(s.button(start).testAttribute(Qt::WA_SetCursor)) << start;
        program().Unload(m.page);
    }
}

TEST_F(MotionPages, LeavingWhileMovingStopsEverythingAndComingBackShowsThePageAtRest) {
    for (const MotionPage& m : motionPages()) {
        SCOPED_TRACE(m.page);
        shell::Screen* s = &show(m.page);
        settle();
        const auto atRest = m.state(program());
        for (const char* b : m.start)
            s->button(b).click();
        QTest::qWait(450);  // a couple of ticks of the slowest timer
        const auto moving = m.state(program());
        EXPECT_NE(moving, atRest);

        s->button("Command3").click();
        ASSERT_EQ(program().loaded(m.page), nullptr);
        const auto away = m.state(program());
        QTest::qWait(250);  // ticks of the old page would show here
        EXPECT_EQ(m.state(program()), away);

        program().loaded(m.next)->button("Command2").click();
        s = program().loaded(m.page);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(waitUntil([&] { return !s->has("tiempouno") || !s->timer("tiempouno").Enabled(); }));
        QTest::qWait(100);  // the one-shot first drawing of the new visit, where there is one
        for (const char* t : m.timers)
            EXPECT_FALSE(s->timer(t).Enabled()) << t;
        EXPECT_EQ(m.state(program()), m.fresh.empty() ? away : m.fresh);
        EXPECT_TRUE(ends.empty());
        program().Unload(m.page);
    }
}

}  // namespace
