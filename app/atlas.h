#pragma once
// The whole atlas wired together: cover, backdrop, index, the 117 pages and the live pages, and
// the keys that work on every screen: the search (Ctrl+F) and the list of keys (F1).

#include "catalogue/search_window.h"
#include "shell/key_list.h"
#include "shell/program.h"

#include <QPointer>

namespace espejismar {

QByteArray builtInDrawing(const QString& name);

class Atlas {
public:
    Atlas();
    ~Atlas();
    shell::Program& program() { return program_; }
    void start();  // shows the cover

    // The search and the list of keys, while they are open.
    catalogue::SearchWindow* searchWindow() const { return search_; }
    shell::KeyList* keyList() const { return keys_; }

private:
    void openSearch(shell::Screen* from);
    void openKeyList(shell::Screen* from);

    shell::Program program_;
    QPointer<catalogue::SearchWindow> search_;
    QPointer<shell::KeyList> keys_;
};

}  // namespace espejismar
