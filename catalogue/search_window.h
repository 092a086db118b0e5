#pragma once
// "Buscar en el atlas" (Ctrl+F on the index and on every page): a search field over the list of
// the pages that match, each with its thumbnail, number, title and family. With the field empty
// the list is the contents of the atlas, all its pages under the five family headings. Opening a
// page does what the index and the navigation bar do: the screen behind goes, the page is shown.
//
// Thumbnails are drawn small, one at a time while nothing else waits, the entries in view first;
// they belong to the window and go with it.

#include "search.h"
#include "shell/dialog.h"

#include <QCache>
#include <QImage>
#include <QTimer>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;

namespace shell {
class Screen;
}

namespace catalogue {

class ContentsModel;

class SearchWindow : public shell::Dialog {
    Q_OBJECT
public:
    using Drawings = std::function<QByteArray(const QString& name)>;  // a built-in drawing's bytes
    SearchWindow(shell::Program& program, shell::Screen& from, Drawings drawings);
    ~SearchWindow() override;

    QLineEdit& field() const { return *field_; }
    QListView& list() const { return *list_; }
    QString status() const;          // the line that says nothing matches; empty otherwise
    std::vector<int> pages() const;   // the pages listed, in order
    int selectedPage() const;         // 0 when none is selected
    // Closes the search, unloads the index or page behind it and shows page `number`.
    void openPage(int number);

    // The thumbnail of a page, when it has been drawn; entries without one show an empty frame.
    const QImage* thumbnail(int number) const;
    int thumbnailsDrawn() const { return thumbnails_.count(); }
    QSize thumbnailSize() const;  // in pixels at the current zoom

protected:
    void applyZoom() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(const QString& text);
    bool moveSelection(int key);
    void openSelected();
    void drawNextThumbnail();
    int nextThumbnail() const;

    Drawings drawings_;
    PageSearch search_;
    ContentsModel* model_;
    QLineEdit* field_;
    QLabel* status_;
    QListView* list_;
    QTimer idle_;  // draws one thumbnail a turn of the event loop
    mutable QCache<int, QImage> thumbnails_;  // cost in kilobytes
};

}  // namespace catalogue
