#include "app/atlas.h"
#include "catalogue/pages.h"
#include "test_screens.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace shell;

namespace {

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTwipsPerPixel(15);
        program().hooks.end = [this](int code) { ends.push_back(code); };
        program().hooks.messageBox = [](const QString&, const QString&) {};
    }
    Program& program() { return atlas.program(); }
    std::set<QString> loaded() {
        auto v = program().loadedScreens();
        return {v.begin(), v.end()};
    }
    void clickLabel(const QString& screen, const QString& label) {
        Screen* s = program().loaded(screen);
        ASSERT_NE(s, nullptr) << screen.toStdString();
        Label& l = s->label(label);
        QTest::mouseClick(&s->window(), Qt::LeftButton, {}, l.rect().center());
    }
    void clickButton(const QString& screen, const QString& button) {
        Screen* s = program().loaded(screen);
        ASSERT_NE(s, nullptr) << screen.toStdString();
        s->button(button).click();
    }
    // "Terminar y salir" and "Salir" ignore a click that comes within the double-click interval
    // after their screen appeared.
    static void waitPastDoubleClick() {
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }
    espejismar::Atlas atlas;
    std::vector<int> ends;
};

TEST_F(AtlasTest, StartsOnTheCoverAloneAndIniciarOpensBackdropAndIndex) {
    atlas.start();
    EXPECT_EQ(loaded(), std::set<QString>{"portada"});
    EXPECT_EQ(program().loaded("portada")->window().windowTitle(), "     Espejismar I");
    clickLabel("portada", "iniciar");
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "indice"}));
    EXPECT_EQ(program().loaded("fondo")->window().windowTitle(), "     Espejismar ");
    EXPECT_TRUE(ends.empty());
}

TEST_F(AtlasTest, IndexEntriesOpenTheFirstPageOfEachFamily) {
    const std::pair<const char*, const char*> entries[] = {
        {"distorsion", "ilu001"}, {"ambiguedad", "ilu043"}, {"contraste", "ilu052"},
        {"movimiento", "ilu096"}, {"postimagen", "ilu111"},
    };
    program().Show("fondo");
    for (auto [entry, page] : entries) {
        program().Show("indice");
        clickLabel("indice", entry);
        EXPECT_EQ(loaded(), (std::set<QString>{"fondo", page})) << entry;
        clickButton(page, "Command1");
        EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "indice"}));
        program().Unload("indice");
    }
}

TEST_F(AtlasTest, EveryPageLeadsToItsNeighboursAndBack) {
    program().Show("fondo");
    for (int n = 1; n <= catalogue::kPageCount; ++n) {
        const QString self = catalogue::screenName(n);
        Screen& s = program().Show(self);
        EXPECT_EQ(s.window().windowTitle(), catalogue::caption(n));
        EXPECT_TRUE(s.has("Command1"));
        EXPECT_EQ(s.has("Command2"), n > 1) << n;
        EXPECT_EQ(s.has("Command3"), n < catalogue::kPageCount) << n;
        EXPECT_EQ(s.label("Label21").caption(), "teoría 2");
        if (n < catalogue::kPageCount) {
            clickButton(self, "Command3");
            EXPECT_EQ(loaded(), (std::set<QString>{"fondo", catalogue::screenName(n + 1)})) << n;
            clickButton(catalogue::screenName(n + 1), "Command2");
            EXPECT_EQ(loaded(), (std::set<QString>{"fondo", self})) << n;
        }
        clickButton(self, "Command1");
        EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "indice"})) << n;
        program().Unload("indice");
    }
    EXPECT_TRUE(ends.empty());
}

// Only what the reader can reach in one step stays rendered: the page in front and the pages before
// and after it, these two rendered ahead while the program is idle, so that the first visit of the
// next page finds its drawing ready; a page two steps away is forgotten, parsed drawing and all.
TEST_F(AtlasTest, ThePagesAroundTheReaderAreRenderedAheadAndTheOthersForgotten) {
    PictureStore& store = program().pictures();
    const auto drawingOf = [this](int n) {
        for (const PictureUse& use : program().picturesOf(catalogue::screenName(n), 1))
            if (use.name == catalogue::screenName(n))
                return use;
        ADD_FAILURE() << "page " << n << " shows no drawing of its own";
        return PictureUse{};
    };
    const auto rendered = [&](int n) { return store.isRendered(drawingOf(n)); };
    program().Show("fondo");
    program().Show(catalogue::screenName(10));
    settle(10);
    EXPECT_TRUE(rendered(9));
    EXPECT_TRUE(rendered(10));
    EXPECT_TRUE(rendered(11));
    EXPECT_FALSE(rendered(12));
    EXPECT_FALSE(store.isParsed(catalogue::screenName(12)));

    const int renders = store.renderCount();
    clickButton(catalogue::screenName(10), "Command3");
    Screen* eleven = program().loaded(catalogue::screenName(11));
    ASSERT_NE(eleven, nullptr);
    eleven->window().repaint();
    EXPECT_EQ(store.renderCount(), renders) << "page 11 had to render its drawing when it opened";

    settle(10);
    EXPECT_FALSE(rendered(9));
    EXPECT_FALSE(store.isParsed(catalogue::screenName(9)));
    EXPECT_TRUE(rendered(10));
    EXPECT_TRUE(rendered(12));

    // At the index no page is kept.
    clickButton(catalogue::screenName(11), "Command1");
    settle(10);
    for (int n : {10, 11, 12})
        EXPECT_FALSE(rendered(n)) << n;
}

TEST_F(AtlasTest, TitlesAndTheExceptionOfPage100) {
    EXPECT_EQ(catalogue::caption(7), "     Espejismar      7");
    EXPECT_EQ(catalogue::caption(117), "     Espejismar      117");
    EXPECT_EQ(catalogue::caption(100), "     Espejismar I     100");
}

TEST_F(AtlasTest, Page31OpensWithTheFocusOnIndiceAndEnterOpensTheIndex) {
    program().Show("fondo");
    Screen& s = program().Show("ilu031");
    s.window().activateWindow();
    settle();
    ASSERT_FALSE(s.tabOrder().empty());
    EXPECT_EQ(s.tabOrder().front(), &s.button("Command1"));
    EXPECT_EQ(s.window().focusWidget(), &s.button("Command1"));
    QTest::keyClick(&s.button("Command1"), Qt::Key_Return);
    QTest::qWait(250);  // the button's pressed look lasts a moment before the click
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "indice"}));

    Screen& other = program().Show("ilu030");
    EXPECT_EQ(other.tabOrder().front(), &other.pictureBox("Picture1"));
}

TEST_F(AtlasTest, ExtraButtonsOfPages39And56DoNothing) {
    program().Show("fondo");
    for (const char* page : {"ilu039", "ilu056"}) {
        Screen& s = program().Show(page);
        for (const char* b : {"Command4", "Command5", "Command6"}) {
            s.button(b).click();
            EXPECT_EQ(loaded(), (std::set<QString>{"fondo", page})) << page << " " << b;
        }
        program().Unload(page);
    }
    Screen& p39 = program().Show("ilu039");
    EXPECT_EQ(p39.button("Command6").parentWidget(), &p39.pictureBox("Picture1"));
}

TEST_F(AtlasTest, PagesThatDepartFromTheTemplate) {
    struct Case {
        int page;
        QRect picture1;  // twips
    } cases[] = {
        {18, {360, -120, 8880, 6240}}, {43, {0, 0, 8880, 6240}}, {46, {720, -240, 8880, 6240}},
        {91, {360, 0, 8880, 6340}}, {2, {360, 0, 8880, 6240}},
    };
    for (const Case& c : cases) {
        Screen& s = program().Show(catalogue::screenName(c.page));
        EXPECT_EQ(s.pictureBox("Picture1").geometry(), toPixels(c.picture1)) << c.page;
        program().Unload(catalogue::screenName(c.page));
    }
    // Page 91: the navigation buttons lie in front of the taller picture.
    Screen& p91 = program().Show("ilu091");
    QWidget* atButton = p91.window().childAt(p91.button("Command1").geometry().center());
    EXPECT_EQ(atButton, &p91.button("Command1"));
}

TEST_F(AtlasTest, ThePageTextIsTheAccessibleDescriptionOfTheDrawing) {
    Screen& p14 = program().Show("ilu014");
    EXPECT_TRUE(p14.pictureBox("Picture1").accessibleDescription().contains("Ponzo"));
    program().Unload("ilu014");
    Screen& p31 = program().Show("ilu031");
    EXPECT_FALSE(p31.pictureBox("Picture2").accessibleDescription().isEmpty());
    EXPECT_TRUE(p31.pictureBox("Picture1").accessibleDescription().isEmpty());
}

TEST_F(AtlasTest, AWindowHandedOnToTheNextScreenCarriesNothingOfTheLastOne) {
    program().Show("fondo");
    program().Show("ilu084");
    clickButton("ilu084", "Command3");
    Screen& p85 = *program().loaded("ilu085");
    EXPECT_TRUE(p85.window().hasPicture());  // the drawing on the window itself
    clickButton("ilu085", "Command3");
    settle();
    Screen& p86 = *program().loaded("ilu086");
    EXPECT_FALSE(p86.window().hasPicture());
    EXPECT_EQ(p86.window().windowTitle(), catalogue::caption(86));
    // Only its own controls: the bar and Picture1.
    std::set<QString> children;
    for (QObject* o : p86.window().children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children.insert(w->objectName());
    EXPECT_EQ(children, (std::set<QString>{"Command1", "Command2", "Command3", "Picture1"}));
    EXPECT_EQ(p86.window().items().size(), 1u);  // Label21
    clickButton("ilu086", "Command1");
    settle();
    Screen& index = *program().loaded("indice");
    EXPECT_EQ(index.window().font(), QFont());  // the index has no font of its own
    EXPECT_EQ(index.window().items().size(), 7u);
}

// The ways the program ends.
TEST_F(AtlasTest, ClosingTheCoverEndsTheProgram) {
    atlas.start();
    program().loaded("portada")->window().close();
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(AtlasTest, SalirEndsTheProgramUnlessTheCoverHasJustAppeared) {
    atlas.start();
    clickLabel("portada", "salir");  // the end of a double click that started the atlas
    EXPECT_EQ(loaded(), std::set<QString>{"portada"});
    waitPastDoubleClick();
    clickLabel("portada", "salir");
    EXPECT_EQ(ends, std::vector<int>{0});
}

// The first click of a double click on a page's "Índice" opens the index; the second lands on
// "Terminar y salir", which lies under that button, and must leave the index open.
TEST_F(AtlasTest, ADoubleClickOnIndiceLeavesTheIndexOpen) {
    program().Show("fondo");
    Screen& page = program().Show("ilu001");
    Button& indice = page.button("Command1");
    const QPoint at = indice.geometry().center();  // in the window
    QTest::mouseClick(&indice, Qt::LeftButton);
    Screen* index = program().loaded("indice");
    ASSERT_NE(index, nullptr);
    ASSERT_TRUE(index->label("Label3").rect().contains(at));
    QTest::mouseClick(&index->window(), Qt::LeftButton, {}, at);
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "indice"}));
    EXPECT_TRUE(ends.empty());

    waitPastDoubleClick();
    QTest::mouseClick(&index->window(), Qt::LeftButton, {}, at);
    EXPECT_EQ(ends, std::vector<int>{0});
}

// A screen that comes up under a pointer that does not move shows the right cursor at once: the
// hand over a label that has it, the arrow elsewhere.
TEST_F(AtlasTest, TheCursorIsRightAtOnceAfterAScreenSwap) {
    program().Show("fondo");
    Screen& page = program().Show("ilu001");
    settle();
    const QPoint overTerminar = page.button("Command1").geometry().center();
    QCursor::setPos(page.window().mapToGlobal(overTerminar));
    settle();
    clickButton("ilu001", "Command1");
    Screen& index = *program().loaded("indice");
    ASSERT_TRUE(index.label("Label3").rect().contains(overTerminar));
    EXPECT_EQ(index.window().cursor().shape(), Qt::BitmapCursor);

    auto moveTo = [&index](const QPoint& at) {
        QCursor::setPos(index.window().mapToGlobal(at));
        QMouseEvent move(QEvent::MouseMove, at, index.window().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&index.window(), &move);
    };
    moveTo(index.label("Label1").rect().center());  // the heading
    EXPECT_EQ(index.window().cursor().shape(), Qt::ArrowCursor);
    moveTo(index.label("distorsion").rect().center());
    EXPECT_EQ(index.window().cursor().shape(), Qt::BitmapCursor);
    clickLabel("indice", "distorsion");  // page 1's picture lies there now
    Screen& again = *program().loaded("ilu001");
    EXPECT_EQ(again.window().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(again.pictureBox("Picture1").cursor().shape(), Qt::ArrowCursor);
}

// A page turn hands the page's window, still shown and maximized, to the next page: the window is
// neither hidden nor shown again, which under a window manager could cost it its maximized state.
TEST_F(AtlasTest, APageTurnKeepsTheWindowOnScreenAndMaximized) {
    struct HideCounter : QObject {
        int hides = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            hides += e->type() == QEvent::Hide;
            return false;
        }
    } counter;
    program().Show("fondo");
    Screen& first = program().Show("ilu001");
    settle();
    Surface* window = &first.window();
    window->installEventFilter(&counter);
    clickButton("ilu001", "Command3");
    Screen& second = *program().loaded("ilu002");
    EXPECT_EQ(&second.window(), window);
    EXPECT_EQ(counter.hides, 0);
    EXPECT_TRUE(second.window().isVisible());
    EXPECT_TRUE(second.window().windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(second.button("Command1").isVisible());
    EXPECT_TRUE(second.pictureBox("Picture1").isVisible());
    clickButton("ilu002", "Command1");
    EXPECT_TRUE(program().loaded("indice")->window().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(counter.hides, 0);
}

// "Iniciar" shows the backdrop before it unloads the cover: the index gets a window of its own
// rather than the cover's, which lies behind the backdrop; the cover's window goes.
TEST_F(AtlasTest, IniciarGivesTheIndexAWindowInFrontOfTheBackdrop) {
    atlas.start();
    settle();
    QPointer<Surface> cover = &program().loaded("portada")->window();
    clickLabel("portada", "iniciar");
    EXPECT_NE(&program().loaded("indice")->window(), cover.data());
    EXPECT_TRUE(cover.isNull() || !cover->isVisible());
}

TEST_F(AtlasTest, ClosingIndexThenBackdropEndsTheProgram) {
    atlas.start();
    clickLabel("portada", "iniciar");
    program().loaded("indice")->window().close();
    EXPECT_EQ(loaded(), std::set<QString>{"fondo"});
    EXPECT_TRUE(ends.empty());
    program().loaded("fondo")->window().close();
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(AtlasTest, WithTheBackdropClosedPagesStillWorkAndTerminarEnds) {
    atlas.start();
    clickLabel("portada", "iniciar");
    program().loaded("fondo")->window().close();
    EXPECT_TRUE(ends.empty());
    clickLabel("indice", "contraste");
    clickButton("ilu052", "Command3");  // for a moment nothing is loaded: that is not the end
    EXPECT_EQ(loaded(), std::set<QString>{"ilu053"});
    clickButton("ilu053", "Command1");
    waitPastDoubleClick();
    clickLabel("indice", "Label3");
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(AtlasTest, LabelsWithoutHandlersDoNothing) {
    atlas.start();
    clickLabel("portada", "Label1");
    clickLabel("portada", "nombre");
    EXPECT_EQ(loaded(), std::set<QString>{"portada"});
    clickLabel("portada", "iniciar");
    clickLabel("indice", "Label1");
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "indice"}));
}

}  // namespace
