// "Buscar en el atlas" and "Teclas" in the whole atlas: opened by their keys, typed into, and what
// is loaded after a page is opened from the search or the search is left.

#include "app/atlas.h"
#include "catalogue/pages.h"
#include "shell/zoom.h"
#include "tests/shell/test_screens.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace shell;

namespace {

class Search : public ::testing::Test {
protected:
    void SetUp() override {
        setTwipsPerPixel(15);
        setZoom(1);
        program().hooks.end = [this](int code) { ends.push_back(code); };
        program().hooks.messageBox = [](const QString&, const QString&) {};
        program().hooks.availableArea = [] { return QRect(0, 0, 1920, 1080); };
        program().hooks.displayed = [this](Screen& s) { shown.push_back(s.name()); };
    }
    void TearDown() override { setZoom(1); }
    Program& program() { return atlas.program(); }
    std::set<QString> loaded() {
        auto v = program().loadedScreens();
        return {v.begin(), v.end()};
    }
    // A key typed into a window of the atlas, to the control with the focus.
    void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QApplication::setActiveWindow(&window);
        QTest::keyClick(window.windowHandle(), key, mods);
        settle();
    }
    void type(QWidget& window, const QString& text) {
        QApplication::setActiveWindow(&window);
        QTest::keyClicks(window.focusWidget(), text);
        settle();
    }
    catalogue::SearchWindow& openSearchOn(const QString& screen) {
        program().Show("fondo");
        Screen& s = program().Show(screen);
        shown.clear();
        press(s.window(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_NE(atlas.searchWindow(), nullptr);
        return *atlas.searchWindow();
    }
    // The search window is gone once the event loop has come round.
    bool searchGone() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return atlas.searchWindow() == nullptr;
    }

    // The search is gone, the page alone is loaded in front of the backdrop, shown once.
    void expectOpened(const QString& page) {
        EXPECT_TRUE(searchGone());
        EXPECT_EQ(loaded(), (std::set<QString>{"fondo", page}));
        EXPECT_EQ(shown, std::vector<QString>{page});
    }

    espejismar::Atlas atlas;
    std::vector<int> ends;
    std::vector<QString> shown;
};

TEST_F(Search, EmptyFieldIsTheContentsUnderTheFamilyHeadings) {
    catalogue::SearchWindow& w = openSearchOn("indice");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Buscar en el atlas"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &w.field());
    const std::vector<int> pages = w.pages();
    ASSERT_EQ(pages.size(), 117u);
    EXPECT_TRUE(std::is_sorted(pages.begin(), pages.end()));
    // Five headings, each just before the first page of its family.
    QStringList headings;
    QAbstractItemModel& m = *w.list().model();
    for (int row = 0; row < m.rowCount(); ++row)
        if (m.index(row, 0).data(Qt::UserRole).toInt() == 0) {
            headings << m.index(row, 0).data().toString();
            EXPECT_EQ(m.index(row + 1, 0).data(Qt::UserRole).toInt(),
                      std::vector<int>({1, 43, 52, 96, 110})[std::size_t(headings.size() - 1)]);
            EXPECT_FALSE(m.flags(m.index(row, 0)) & Qt::ItemIsSelectable);
        }
    EXPECT_EQ(headings, (QStringList{"Ilusiones de distorsión", "Ilusiones de ambigüedad", "Ilusiones de contraste",
                                     "Ilusiones de movimiento y profundidad", "Postimagen"}));
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "indice"}));  // nothing changed behind it
    EXPECT_TRUE(shown.empty());
}

TEST_F(Search, TypingUpdatesTheListAndEnterOpensTheFirstPage) {
    catalogue::SearchWindow& w = openSearchOn("indice");
    type(w, "ponz");
    ASSERT_FALSE(w.pages().empty());
    EXPECT_EQ(w.pages().front(), 14);
    EXPECT_EQ(w.selectedPage(), 0);
    type(w, "xyz");
    EXPECT_TRUE(w.pages().empty());
    EXPECT_EQ(w.status(), QStringLiteral("Ninguna página coincide con «ponzxyz»."));
    press(w, Qt::Key_Return);  // nothing to open: nothing happens
    EXPECT_EQ(atlas.searchWindow(), &w);
    for (int i = 0; i < 3; ++i)
        press(w, Qt::Key_Backspace);
    EXPECT_TRUE(w.status().isEmpty());
    press(w, Qt::Key_Return);
    expectOpened("ilu014");  // shown once
    EXPECT_TRUE(program().loaded("ilu014")->window().isMaximized() || QGuiApplication::platformName() == "offscreen");
    EXPECT_EQ(program().loaded("ilu014")->window().windowTitle(), catalogue::caption(14));
}

TEST_F(Search, ArrowsPageKeysHomeAndEndChooseThePageThatOpens) {
    catalogue::SearchWindow& w = openSearchOn("ilu002");
    press(w, Qt::Key_Down);
    EXPECT_EQ(w.selectedPage(), 1);
    press(w, Qt::Key_Down);
    press(w, Qt::Key_Down);
    EXPECT_EQ(w.selectedPage(), 3);
    press(w, Qt::Key_Up);
    EXPECT_EQ(w.selectedPage(), 2);
    press(w, Qt::Key_End);
    EXPECT_EQ(w.selectedPage(), 117);
    press(w, Qt::Key_Down);  // stays at the end
    EXPECT_EQ(w.selectedPage(), 117);
    press(w, Qt::Key_PageUp);
    const int up = w.selectedPage();
    EXPECT_LT(up, 117);
    EXPECT_GT(up, 100);
    press(w, Qt::Key_Home);
    EXPECT_EQ(w.selectedPage(), 1);
    press(w, Qt::Key_PageDown);
    EXPECT_EQ(w.selectedPage(), 117 - up + 1);  // as many entries down as up
    // Across a family border the headings are skipped.
    for (int i = 0, from = w.selectedPage(); i < 42 - from; ++i)
        press(w, Qt::Key_Down);
    EXPECT_EQ(w.selectedPage(), 42);
    press(w, Qt::Key_Down);
    EXPECT_EQ(w.selectedPage(), 43);
    press(w, Qt::Key_Up);
    EXPECT_EQ(w.selectedPage(), 42);
    // The field keeps the focus, so typing goes on; the list starts again unselected.
    type(w, "88");
    EXPECT_EQ(w.selectedPage(), 0);
    press(w, Qt::Key_Down);
    EXPECT_EQ(w.selectedPage(), 88);
    press(w, Qt::Key_Enter);
    expectOpened("ilu088");
}

TEST_F(Search, FromALivePageItGoesAndTheNewPageOpensAtRest) {
    catalogue::SearchWindow& w = openSearchOn("ilu107");
    Screen& behind = *program().loaded("ilu107");
    behind.button("girar1").click();  // a spiral turning behind the search
    ASSERT_TRUE(behind.timer("tiempo1").Enabled());
    type(w, "108");
    press(w, Qt::Key_Return);
    expectOpened("ilu108");
    EXPECT_FALSE(program().loaded("ilu108")->timer("tiempo").Enabled());  // its spiral at rest
    // A click on an entry opens it too, from the index as well.
    program().Unload("ilu108");
    catalogue::SearchWindow& again = openSearchOn("indice");
    type(again, "Penrose");
    QListView& list = again.list();
    const QRect entry = list.visualRect(list.model()->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, entry.center());
    settle();
    expectOpened("ilu050");
}

TEST_F(Search, EscapeAndTheCloseBoxChangeNothing) {
    catalogue::SearchWindow& w = openSearchOn("ilu033");
    Screen& behind = *program().loaded("ilu033");
    const int value = behind.scrollBar("despla").Value();
    type(w, "ponzo");
    press(w, Qt::Key_Down);
    press(w, Qt::Key_Tab);  // into the list: Escape closes from there as well
    ASSERT_EQ(QApplication::focusWidget(), &w.list());
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(searchGone());
    EXPECT_EQ(program().loaded("ilu033"), &behind);  // the very same screen, not opened again
    EXPECT_EQ(behind.scrollBar("despla").Value(), value);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(ends.empty());

    press(behind.window(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(atlas.searchWindow(), nullptr);
    atlas.searchWindow()->close();
    EXPECT_TRUE(searchGone());
    EXPECT_EQ(program().loaded("ilu033"), &behind);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Search, OnlyTheIndexAndThePagesOpenIt) {
    atlas.start();
    press(program().loaded("portada")->window(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(atlas.searchWindow(), nullptr);
    EXPECT_EQ(loaded(), (std::set<QString>{"portada"}));
}

TEST_F(Search, ScreenReadersHearEachEntry) {
    catalogue::SearchWindow& w = openSearchOn("indice");
    type(w, "ponzo");
    EXPECT_FALSE(w.field().accessibleName().isEmpty());
    EXPECT_FALSE(w.field().accessibleDescription().isEmpty());
    EXPECT_FALSE(w.list().accessibleName().isEmpty());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&w.list());
    ASSERT_NE(list, nullptr);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* c = list->child(i))
            names << c->text(QAccessible::Name);
    EXPECT_TRUE(names.contains(QStringLiteral("Página 14, Ilusión de Ponzo, Ilusiones de distorsión"))) << names.join(" | ").toStdString();
}

TEST_F(Search, ThumbnailsComeInViewFirstAndGoWithTheWindow) {
    catalogue::SearchWindow& w = openSearchOn("indice");
    QListView& list = w.list();
    std::vector<int> inView;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        if (list.visualRect(list.model()->index(row, 0)).intersects(list.viewport()->rect()))
            if (int p = list.model()->index(row, 0).data(Qt::UserRole).toInt())
                inView.push_back(p);
    ASSERT_FALSE(inView.empty());
    for (std::size_t i = 0; i < inView.size(); ++i)
        QApplication::processEvents();
    for (int p : inView)
        EXPECT_NE(w.thumbnail(p), nullptr) << p;
    // In the end every page has one, at the size of an entry's frame, and a drawn page is not blank.
    for (int i = 0; i < 200 && w.thumbnailsDrawn() < 117; ++i)
        QApplication::processEvents();
    EXPECT_EQ(w.thumbnailsDrawn(), 117);
    const QImage* t = w.thumbnail(14);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->size(), w.thumbnailSize() * t->devicePixelRatio());
    int ink = 0;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x)
            ink += qAlpha(t->pixel(x, y)) > 0;
    EXPECT_GT(ink, 100);
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(searchGone());  // and its thumbnails with it
}

TEST_F(Search, FollowsTheZoomOfTheAtlas) {
    catalogue::SearchWindow& w = openSearchOn("ilu002");
    const QSize at100 = w.thumbnailSize();
    const qreal font100 = w.field().font().pointSizeF();
    press(w, Qt::Key_Plus, Qt::ControlModifier);
    press(w, Qt::Key_Plus, Qt::ControlModifier);
    press(w, Qt::Key_Plus, Qt::ControlModifier);
    press(w, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(zoom(), 2.0);
    ASSERT_EQ(atlas.searchWindow(), &w);  // still open, in front of the page opened again
    EXPECT_LE(std::abs(w.thumbnailSize().width() - 2 * at100.width()), 1);
    EXPECT_LE(std::abs(w.thumbnailSize().height() - 2 * at100.height()), 1);
    EXPECT_DOUBLE_EQ(w.field().font().pointSizeF(), 2 * font100);
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu002"}));
    type(w, "3");
    press(w, Qt::Key_Return);
    EXPECT_EQ(loaded(), (std::set<QString>{"fondo", "ilu003"}));
}

TEST_F(Search, F1ListsTheKeysOnAnyScreenAndEscapeClosesIt) {
    atlas.start();
    press(program().loaded("portada")->window(), Qt::Key_F1);
    KeyList* keys = atlas.keyList();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->windowTitle(), QStringLiteral("Teclas"));
    for (const char* key : {"Ctrl+F", "F1", "Alt+Flecha derecha", "Ctrl y 0", "Escape", "1 a 5", "Inicio"})
        EXPECT_TRUE(keys->text().contains(QString::fromUtf8(key))) << key;
    press(*keys, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(atlas.keyList(), nullptr);
    EXPECT_EQ(loaded(), (std::set<QString>{"portada"}));
    // From the search too, in front of it; closing it leaves the search open.
    program().Unload("portada");
    catalogue::SearchWindow& w = openSearchOn("ilu005");
    press(w, Qt::Key_F1);
    ASSERT_NE(atlas.keyList(), nullptr);
    EXPECT_EQ(atlas.keyList()->parentWidget(), &w);
    press(*atlas.keyList(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(atlas.keyList(), nullptr);
    EXPECT_EQ(atlas.searchWindow(), &w);
}

}  // namespace
