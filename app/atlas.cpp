#include "atlas.h"

#include "catalogue/page_template.h"
#include "catalogue/search_window.h"
#include "demos/live_pages.h"
#include "shell/key_list.h"
#include "shell/page_output.h"
#include "shell/start_screens.h"

#include <QApplication>
#include <QLineEdit>

#ifdef ESPEJISMAR_HAVE_ASSETS
#include "assets/drawings.h"
#endif

namespace espejismar {

QByteArray builtInDrawing(const QString& name) {
#ifdef ESPEJISMAR_HAVE_ASSETS
    return assets::drawing(name);
#else
    Q_UNUSED(name);
    return {};
#endif
}

Atlas::Atlas() : program_(builtInDrawing) {
    shell::defineStartScreens(program_);
    catalogue::definePages(program_, demos::livePages());
    program_.addKey(shell::kSearchKey, [this](shell::Screen* from) { openSearch(from); });
    program_.addKey(shell::kKeyListKey, [this](shell::Screen* from) { openKeyList(from); });
    program_.addKey(shell::kSaveKey, [this](shell::Screen* from) {
        if (from && shell::isPage(*from))
            shell::savePageDialog(program_, from->name());
    });
    program_.addKey(shell::kPrintKey, [this](shell::Screen* from) {
        if (from && shell::isPage(*from))
            shell::printPageDialog(program_, from->name());
    });
}

Atlas::~Atlas() {
    delete keys_.data();
    delete search_.data();
}

void Atlas::start() {
    program_.Show("portada");
}

void Atlas::openSearch(shell::Screen* from) {
    if (search_) {  // Ctrl+F in the search itself: the field again, its text chosen
        search_->field().setFocus();
        search_->field().selectAll();
        return;
    }
    // Only on the index and on the pages: the cover and the backdrop stay as they are.
    if (!from || from->name() == QLatin1String("portada") || from->name() == QLatin1String("fondo"))
        return;
    search_ = new catalogue::SearchWindow(program_, *from, builtInDrawing);
    search_->present();
}

void Atlas::openKeyList(shell::Screen* from) {
    if (keys_)
        return;
    QWidget* over = from ? &from->window() : QApplication::activeWindow();
    if (search_ && !from)
        over = search_;
    keys_ = new shell::KeyList(program_, over);
    keys_->present();
}

}  // namespace espejismar
