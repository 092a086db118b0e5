// Page 27: the two line-continuation exercises, their step order and their variables across visits.

#include "atlas_page.h"
#include "demos/alignment/ilu027.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cmath>

using shell::DrawOp;
using shell::PictureBox;
using shell::Screen;

namespace {

constexpr shell::Colour kRed = shell::kRed, kGreen = shell::kGreen, kBlue = shell::kBlue, kWhite = shell::kWhite,
                        kBlack = shell::kBlack;
const QString kTitle = QStringLiteral("error de procedimiento");

// A drawing operation as the numbers of the page give it (to their printed precision).
struct Expected {
    DrawOp::Type type;
    QPointF a, b;
    shell::Colour colour;
    int width;
    double tolerance = 1e-5;
};

void expectOps(const std::vector<DrawOp>& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "operation " << i);
        const DrawOp& g = got[i];
        const Expected& w = want[i];
        EXPECT_EQ(g.type, w.type);
        EXPECT_NEAR(g.a.x(), w.a.x(), w.tolerance);
        EXPECT_NEAR(g.a.y(), w.a.y(), w.tolerance);
        EXPECT_NEAR(g.b.x(), w.b.x(), w.tolerance);
        EXPECT_NEAR(g.b.y(), w.b.y(), w.tolerance);
        EXPECT_EQ(g.colour, w.colour);
        EXPECT_EQ(g.width, w.width);
    }
}

// The operations after the last Cls (what the box shows now).
std::vector<DrawOp> showing(const PictureBox& box) {
    const auto& log = box.drawLog();
    auto it = std::find_if(log.rbegin(), log.rend(), [](const DrawOp& op) { return op.type == DrawOp::Cls; });
    return {it.base(), log.end()};
}

const Expected kScale{DrawOp::Scale, {-100, 100}, {100, -100}, 0, 1};

class Page27 : public AtlasPage {
protected:
    void SetUp() override { s = &open("ilu027"); }
    PictureBox& figb() { return s->pictureBox("figb"); }
    PictureBox& base2() { return s->pictureBox("base2"); }
    shell::ScrollBar& bar(const char* name) { return s->scrollBar(name); }
    demos::ilu027::Vars& vars() { return program().vars<demos::ilu027::Vars>("ilu027"); }
    // Moves a bar one arrow step away and back, so that it acts at its design value.
    void nudge(const char* name) {
        const int v = bar(name).Value();
        bar(name).setValue16(v == bar(name).Max() ? v - 1 : v + 1);
        bar(name).setValue16(v);
    }
    Screen* s = nullptr;
};

// ---- First exercise ----

TEST_F(Page27, StartButtonDrawsTheFigureFromTheDesignValues) {
    s->button("dibujar1").click();
    const auto& log = figb().drawLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].type, DrawOp::Scale);
    EXPECT_EQ(log[1].type, DrawOp::Cls);
    expectOps(showing(figb()), {
        {DrawOp::Line, {93.60256, 49.99996}, {7, 0}, kRed, 3},
        {DrawOp::Line, {86.60256, 49.99996}, {0, 0}, kGreen, 3},
        {DrawOp::Line, {79.60256, 49.99996}, {-7, 0}, kBlue, 3},
        {DrawOp::Line, {-86.60256, -49.99996}, {0, 0}, kWhite, 3},
        {DrawOp::FilledBox, {-90, 0}, {90, -20}, kBlack, 3},
    });
    EXPECT_EQ(vars().iniciado, 1);
    EXPECT_EQ(vars().largo, 100);
    EXPECT_EQ(vars().sep, 7);
    EXPECT_EQ(vars().medio_largo, 90);
    EXPECT_FLOAT_EQ(vars().dy, 49.99996f);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Page27, InclinationRedrawsTheFigureAtTheNewAngle) {
    s->button("dibujar1").click();
    struct Case {
        int inclinacion;
        double dx, dy, tolerance;
    };
    for (const Case& c : {Case{90, 0.000133, 100, 1e-6}, Case{150, -86.60243, 50.00019, 1e-5}, Case{30, 86.60256, 49.99996, 1e-5}}) {
        SCOPED_TRACE(c.inclinacion);
        figb().clearDrawLog();
        bar("inclinacion1").setValue16(c.inclinacion);
        EXPECT_EQ(figb().drawLog().front().type, DrawOp::Cls);
        expectOps(showing(figb()), {
            {DrawOp::Line, {7 + c.dx, c.dy}, {7, 0}, kRed, 3, c.tolerance},
            {DrawOp::Line, {c.dx, c.dy}, {0, 0}, kGreen, 3, c.tolerance},
            {DrawOp::Line, {c.dx - 7, c.dy}, {-7, 0}, kBlue, 3, c.tolerance},
            {DrawOp::Line, {-c.dx, -c.dy}, {0, 0}, kWhite, 3, c.tolerance},
            {DrawOp::FilledBox, {-90, 0}, {90, -20}, kBlack, 3},
        });
    }
    EXPECT_DOUBLE_EQ(vars().dx, std::cos(30 * 3.14159 / 180) * 100);
}

TEST_F(Page27, ThickStripStillLeavesTheWhiteLineShowingBelowIt) {
    s->button("dibujar1").click();
    bar("espesor1").setValue16(40);
    const DrawOp strip = showing(figb()).back();
    EXPECT_EQ(strip.type, DrawOp::FilledBox);
    EXPECT_EQ(strip.b, QPointF(90, -40));
    EXPECT_EQ(vars().espesor, 40);

    // The strip is drawn last: it hides the white line where they overlap; below it the line shows.
    const QImage img = figb().grabInner();
    auto pixel = [&](QPointF user) { return img.pixel(figb().toDevice(user).toPoint()); };
    EXPECT_EQ(pixel({-0.3 * 86.60256, -0.3 * 49.99996}), qRgb(0, 0, 0));
    EXPECT_EQ(pixel({-0.95 * 86.60256, -0.95 * 49.99996}), qRgb(255, 255, 255));
    EXPECT_EQ(pixel({0.5 * 86.60256, 0.5 * 49.99996}), qRgb(0, 255, 0));
    EXPECT_EQ(pixel({-95, 60}), qRgb(0xC0, 0xC0, 0xC0));
}

// ---- Step order ----

TEST_F(Page27, StepsTakenTooEarlyAreRefusedAndChangeNothing) {
    struct Case {
        const char* bar;
        int value;
        const char* text;
        std::function<void()> before;
    };
    const std::vector<Case> cases = {
        {"espesor1", 25, "debe tocar el botón de inicialización del ejercicio", {}},
        {"inclinacion1", 60, "debe tocar el botón de inicialización del ejercicio", {}},
        {"inclinacion2", 45, "debe tener una lámina dibujada", {}},
        {"alinear2", 0, "debe tener la lámina y la línea dibujadas", {}},
        {"alinear2", 0, "debe tener la lámina y la línea dibujadas", [this] { bar("espesor2").setValue16(25); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        program().Unload("ilu027");
        settle();
        program().vars<demos::ilu027::Vars>("ilu027") = {};  // a fresh run
        s = &program().Show("ilu027");
        if (c.before)
            c.before();
        const demos::ilu027::Vars before = vars();
        const std::size_t figbOps = figb().drawLog().size(), base2Ops = base2().drawLog().size();
        boxes.clear();

        bar(c.bar).setValue16(c.value);

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].first, QString::fromUtf8(c.text));
        EXPECT_EQ(boxes[0].second, kTitle);
        EXPECT_EQ(bar(c.bar).Value(), c.value);  // the bar keeps its new position
        EXPECT_TRUE(vars() == before);
        EXPECT_EQ(figb().drawLog().size(), figbOps);
        EXPECT_EQ(base2().drawLog().size(), base2Ops);
    }
}

TEST_F(Page27, RefusedFirstExerciseDrawsWithTheBarsWhereTheyWereLeft) {
    bar("espesor1").setValue16(30);
    bar("inclinacion1").setValue16(90);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(figb().drawLog().empty());
    s->button("dibujar1").click();
    const auto ops = showing(figb());
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_NEAR(ops[1].a.x(), 0.000133, 1e-6);
    EXPECT_EQ(ops[4].b, QPointF(90, -30));
}

TEST_F(Page27, TheLinesNeedTheStripUntilTheyHaveBeenPutOnce) {
    bar("espesor2").setValue16(25);
    bar("alinear2").setValue16(0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, QStringLiteral("debe tener la lámina y la línea dibujadas"));
    bar("inclinacion2").setValue16(35);
    bar("alinear2").setValue16(-5);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(showing(base2()).size(), 3u);  // strip and two lines
}

// The real box: modal, with the title and text of the refusal, and the handler waits for it.
TEST_F(Page27, RefusalShowsAModalBoxAndTheHandlerWaitsForIt) {
    program().hooks.messageBox = {};
    QString title, text;
    bool modal = false;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        modal = box->isModal();
        EXPECT_EQ(vars().lamina_puesta, 0);
        box->accept();
    });
    bar("inclinacion2").setValue16(40);
    EXPECT_TRUE(modal);
    EXPECT_EQ(title, kTitle);
    EXPECT_EQ(text, QStringLiteral("debe tener una lámina dibujada"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Holding the mouse on an arrow while the refusal is up: one step, one box, no repeats under it.
TEST_F(Page27, ARefusalWhileTheArrowIsHeldStepsOnceAndShowsOneBox) {
    program().hooks.messageBox = {};
    int opened = 0, mostAtOnce = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        int now = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            now += qobject_cast<QMessageBox*>(w) && w->isVisible();
        mostAtOnce = std::max(mostAtOnce, now);
    });
    watch.start(20);
    // The arrow's first repeat would come after about half a second; keep the box open longer.
    QTimer::singleShot(1200, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                ++opened;
                box->accept();
            }
    });
    shell::ScrollBar& espesor1 = bar("espesor1");
    QTest::mousePress(&espesor1, Qt::LeftButton, {}, QPoint(espesor1.width() - 3, espesor1.height() / 2));
    QTest::mouseRelease(&espesor1, Qt::LeftButton, {}, QPoint(espesor1.width() - 3, espesor1.height() / 2));
    QTest::qWait(700);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(espesor1.Value(), 21);
}

// ---- Second exercise ----

TEST_F(Page27, SecondExerciseStripLinesAlignmentAndCheck) {
    nudge("espesor2");  // 20 again
    expectOps(showing(base2()), {{DrawOp::FilledBox, {-20, 90}, {20, -90}, kGreen, 1}});
    EXPECT_EQ(base2().drawLog().end()[-3].type, DrawOp::Scale);

    nudge("inclinacion2");  // 30 again; the first pass set the pen to 2 pixels
    expectOps(showing(base2()), {
        {DrawOp::FilledBox, {-20, 90}, {20, -90}, kGreen, 2},
        {DrawOp::Line, {0, 0}, {90, 51.96147}, kGreen, 2},
        {DrawOp::Line, {0, 50}, {-70, 9.58552}, kGreen, 2},
    });
    EXPECT_FLOAT_EQ(vars().angulo_rad, float(30 * 3.14159 / 180));

    bar("alinear2").setValue16(0);  // exactly aligned
    expectOps(showing(base2()), {
        {DrawOp::FilledBox, {-20, 90}, {20, -90}, kGreen, 2},
        {DrawOp::Line, {0, 0}, {90, 51.96147}, kGreen, 2},
        {DrawOp::Line, {0, 0}, {-70, -40.41447}, kGreen, 2},
    });

    s->button("comprobar").click();
    expectOps(showing(base2()), {
        {DrawOp::Line, {0, 0}, {90, 51.96147}, kGreen, 2},
        {DrawOp::Line, {0, 0}, {-70, -40.41447}, kGreen, 2},
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Page27, InclinationAtItsEndsAndTheLeftLineBackAtFifty) {
    bar("espesor2").setValue16(10);
    bar("inclinacion2").setValue16(0);  // first pass: the strip still with the 1-pixel pen
    expectOps(showing(base2()), {
        {DrawOp::FilledBox, {-10, 90}, {10, -90}, kGreen, 1},
        {DrawOp::Line, {0, 0}, {90, 0}, kGreen, 2},
        {DrawOp::Line, {0, 50}, {-70, 50}, kGreen, 2},
    });
    bar("inclinacion2").setValue16(60);
    bar("alinear2").setValue16(-50);
    expectOps(showing(base2()), {
        {DrawOp::FilledBox, {-10, 90}, {10, -90}, kGreen, 2},
        {DrawOp::Line, {0, 0}, {90, 155.8842}, kGreen, 2, 1e-4},
        {DrawOp::Line, {0, -50}, {-70, -171.2433}, kGreen, 2, 1e-4},
    });
    // Moving the inclination puts the left line back at 50; the alignment bar stays where it was.
    bar("inclinacion2").setValue16(55);
    EXPECT_EQ(showing(base2()).back().a, QPointF(0, 50));
    EXPECT_EQ(bar("alinear2").Value(), -50);

    // A new strip leaves the strip alone; the alignment bar then draws both lines again.
    bar("espesor2").setValue16(15);
    expectOps(showing(base2()), {{DrawOp::FilledBox, {-15, 90}, {15, -90}, kGreen, 2}});
    bar("alinear2").setValue16(-45);
    ASSERT_EQ(showing(base2()).size(), 3u);
    EXPECT_EQ(showing(base2()).back().a, QPointF(0, -45));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Page27, CheckOnAFreshRunPaintsOneGreenPointAtTheCentre) {
    s->button("comprobar").click();
    expectOps(showing(base2()), {
        {DrawOp::Line, {0, 0}, {0, 0}, kGreen, 1},
        {DrawOp::Line, {0, 0}, {0, 0}, kGreen, 1},
    });
    const QImage img = base2().grabInner();
    std::vector<QPoint> green;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(0, 255, 0))
                green.emplace_back(x, y);
    ASSERT_EQ(green.size(), 1u);
    const QPointF centre = base2().toDevice({0, 0});
    EXPECT_NEAR(green[0].x(), centre.x(), 1);
    EXPECT_NEAR(green[0].y(), centre.y(), 1);
}

// ---- Visits ----

TEST_F(Page27, ASecondVisitStartsOverButKeepsTheLinesOfTheFirst) {
    s->button("dibujar1").click();
    bar("espesor2").setValue16(25);
    bar("inclinacion2").setValue16(45);
    bar("alinear2").setValue16(10);

    s = &leaveAndComeBack("ilu027");
    EXPECT_EQ(bar("espesor1").Value(), 20);
    EXPECT_EQ(bar("inclinacion1").Value(), 30);
    EXPECT_EQ(bar("espesor2").Value(), 20);
    EXPECT_EQ(bar("inclinacion2").Value(), 30);
    EXPECT_EQ(bar("alinear2").Value(), 50);
    EXPECT_TRUE(figb().drawLog().empty());
    EXPECT_TRUE(base2().drawLog().empty());
    EXPECT_EQ(base2().drawWidth(), 1);
    EXPECT_EQ(vars().iniciado, 0);
    EXPECT_EQ(vars().lamina_puesta, 0);
    EXPECT_EQ(vars().linea_puesta, 1);
    EXPECT_EQ(vars().ancho, 25);

    // "comprobar" shows the lines the first visit left.
    s->button("comprobar").click();
    expectOps(showing(base2()), {
        {DrawOp::Line, {0, 0}, {90, 89.99989}, kGreen, 1},
        {DrawOp::Line, {0, 10}, {-70, -59.99991}, kGreen, 1},
    });

    // The first exercise must be started again; the second needs only a strip for the alignment.
    bar("inclinacion1").setValue16(35);
    bar("alinear2").setValue16(45);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].first, QStringLiteral("debe tocar el botón de inicialización del ejercicio"));
    EXPECT_EQ(boxes[1].first, QStringLiteral("debe tener la lámina y la línea dibujadas"));
    bar("espesor2").setValue16(10);
    bar("alinear2").setValue16(40);
    EXPECT_EQ(boxes.size(), 2u);
    // The stored 45-degree lines with the 1-pixel pen of the new square, while the bar shows 30.
    expectOps(showing(base2()), {
        {DrawOp::FilledBox, {-10, 90}, {10, -90}, kGreen, 1},
        {DrawOp::Line, {0, 0}, {90, 89.99989}, kGreen, 1},
        {DrawOp::Line, {0, 40}, {-70, -29.99991}, kGreen, 1},
    });
    EXPECT_EQ(bar("inclinacion2").Value(), 30);
}

}  // namespace
