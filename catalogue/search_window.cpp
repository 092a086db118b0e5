#include "search_window.h"

#include "plan.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/program.h"
#include "shell/units.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "metafile/wmf.h"

namespace catalogue {

namespace {

// Design, in twips at 100 %.
constexpr int kWidth = 7800, kHeight = 7200;  // the window's client area
constexpr int kThumbWidth = 1440;             // a thumbnail; as high as the page picture's proportion
constexpr int kPad = 60;                      // around an entry and between its parts
constexpr shell::FontSpec kField{"MS Sans Serif", 10, 400, false};
constexpr shell::FontSpec kTitle{"MS Sans Serif", 9, 700, false};
constexpr shell::FontSpec kFamily{"MS Sans Serif", 8, 400, false};
constexpr int kThumbnailKilobytes = 16 * 1024;  // the thumbnails kept at once, at most

constexpr int kPageRole = Qt::UserRole;  // 0 for a family heading

QString str(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

int pageOfScreen(const QString& name) {
    for (int n = 1; n <= kPageCount; ++n)
        if (name == screenName(n))
            return n;
    return 0;
}

// The second half of a double click on an entry would land on the page that the first half
// opened, perhaps on one of its buttons: it is dropped. Lives for one double-click interval.
class SecondClickEater : public QObject {
public:
    explicit SecondClickEater(QPoint at) : QObject(QCoreApplication::instance()), at_(at) {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            const QPoint p = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            if ((p - at_).manhattanLength() <= QGuiApplication::styleHints()->mouseDoubleClickDistance() * 2)
                return true;
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPoint at_;
};

}  // namespace

// The rows of the list: pages, and in the contents the family headings before their pages.
class ContentsModel : public QAbstractListModel {
public:
    struct Row {
        int page;  // 0: the heading of `family`
        Family family;
    };

    explicit ContentsModel(SearchWindow& window) : window_(window) {}

    void setRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const std::vector<Row>& rows() const { return rows_; }
    void thumbnailDrawn(int page) {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].page == page)
                emit dataChanged(index(int(i)), index(int(i)), {Qt::DecorationRole});
    }
    void relayout() {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return rows_[std::size_t(index.row())].page ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || std::size_t(index.row()) >= rows_.size())
            return {};
        const Row& r = rows_[std::size_t(index.row())];
        const auto plan = planOf(r.page);
        switch (role) {
        case kPageRole:
            return r.page;
        case Qt::DisplayRole:
            return plan ? str(plan->title) : familyHeading(r.family);
        case Qt::AccessibleTextRole:
            return plan ? pageLabel(r.page) : familyHeading(r.family);
        case Qt::AccessibleDescriptionRole:
            return plan ? attribution(r.page) : QString();
        case Qt::ToolTipRole:
            return plan ? attribution(r.page) : QVariant();
        case Qt::DecorationRole:
            if (const QImage* t = r.page ? window_.thumbnail(r.page) : nullptr)
                return *t;
            return {};
        default:
            return {};
        }
    }

private:
    SearchWindow& window_;
    std::vector<Row> rows_;
};

namespace {

// An entry: the thumbnail, then the number and the title on one line and the family (and who
// described the illusion) below; a heading: the family in the index's red italics.
class EntryDelegate : public QStyledItemDelegate {
public:
    EntryDelegate(SearchWindow& window, QObject* parent) : QStyledItemDelegate(parent), window_(window) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const int pad = shell::toPixels(kPad);
        if (!index.data(kPageRole).toInt())
            return QSize(1, QFontMetrics(shell::toQFont(shell::fonts::kIndexEntry)).height() + 3 * pad);
        return QSize(1, window_.thumbnailSize().height() + 2 * pad);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int pad = shell::toPixels(kPad);
        const int page = index.data(kPageRole).toInt();
        p->save();
        if (!page) {
            const QRect r = option.rect.adjusted(pad, 2 * pad, -pad, -pad);
            p->setPen(shell::toQColor(shell::kRed));
            p->setFont(shell::toQFont(shell::fonts::kIndexEntry));
            p->drawText(r, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
            p->restore();
            return;
        }
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        o.text.clear();
        o.icon = QIcon();
        o.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, view);

        const QSize ts = window_.thumbnailSize();
        const QRect thumb(option.rect.left() + pad, option.rect.top() + pad, ts.width(), ts.height());
        p->fillRect(thumb, shell::toQColor(shell::kWindowBackground, option.palette));
        if (const QVariant t = index.data(Qt::DecorationRole); t.isValid())
            p->drawImage(thumb, t.value<QImage>());
        p->setPen(option.palette.color(QPalette::Mid));
        p->drawRect(thumb.adjusted(0, 0, -1, -1));

        const bool selected = option.state & QStyle::State_Selected;
        p->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QFont titleFont = shell::toQFont(kTitle);
        const QFont familyFont = shell::toQFont(kFamily);
        const QFontMetrics tm(titleFont), fm(familyFont);
        const int left = thumb.right() + 1 + 2 * pad;
        const int width = option.rect.right() - pad - left;
        const int top = thumb.top() + (thumb.height() - tm.height() - fm.height() - pad) / 2;
        p->setFont(titleFont);
        const QString title = QStringLiteral("%1   %2").arg(page).arg(index.data(Qt::DisplayRole).toString());
        p->drawText(QRect(left, top, width, tm.height()), Qt::AlignLeft | Qt::TextSingleLine,
                    tm.elidedText(title, Qt::ElideRight, width));
        p->setFont(familyFont);
        QString family = familyHeading(familyOf(page));
        if (const QString who = attribution(page); !who.isEmpty())
            family += QStringLiteral(" · ") + who;
        p->drawText(QRect(left, top + tm.height() + pad, width, fm.height()), Qt::AlignLeft | Qt::TextSingleLine,
                    fm.elidedText(family, Qt::ElideRight, width));
        p->restore();
    }

private:
    SearchWindow& window_;
};

}  // namespace

SearchWindow::SearchWindow(shell::Program& program, shell::Screen& from, Drawings drawings)
    : Dialog(program, &from.window(), QStringLiteral("Buscar en el atlas"), kWidth, kHeight),
      drawings_(std::move(drawings)),
      model_(new ContentsModel(*this)) {
    model_->setParent(this);
    thumbnails_.setMaxCost(kThumbnailKilobytes);

    field_ = new QLineEdit;
    field_->setClearButtonEnabled(true);
    field_->setPlaceholderText(QStringLiteral("Título, autor, palabra del texto o número de página"));
    field_->setAccessibleName(QStringLiteral("Buscar en el atlas"));
    field_->setAccessibleDescription(
        QStringLiteral("Escriba un título, un autor, una palabra del texto o un número de página. Flechas: elegir una "
                       "página; Intro: abrirla; Escape: cerrar la búsqueda."));
    status_ = new QLabel;
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->hide();
    list_ = new QListView;
    list_->setModel(model_);
    list_->setItemDelegate(new EntryDelegate(*this, list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setAccessibleName(QStringLiteral("Páginas del atlas"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(field_);
    layout->addWidget(status_, 1);  // in the list's place, when nothing matches
    layout->addWidget(list_, 1);
    setTabOrder(field_, list_);

    field_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, &SearchWindow::search);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (const int page = index.data(kPageRole).toInt()) {
            new SecondClickEater(QCursor::pos());
            openPage(page);
        }
    });
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { idle_.start(); });
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &SearchWindow::drawNextThumbnail);

    search(QString());
    field_->setFocus();
}

SearchWindow::~SearchWindow() = default;

void SearchWindow::search(const QString& text) {
    std::vector<ContentsModel::Row> rows;
    if (text.trimmed().isEmpty()) {
        for (int n = 1; n <= kPageCount; ++n) {
            if (n == 1 || familyOf(n) != familyOf(n - 1))
                rows.push_back({0, familyOf(n)});
            rows.push_back({n, familyOf(n)});
        }
    } else {
        for (int n : search_.find(text))
            rows.push_back({n, familyOf(n)});
    }
    model_->setRows(std::move(rows));
    const bool none = model_->rows().empty();
    status_->setText(none ? QStringLiteral("Ninguna página coincide con «%1».").arg(text.trimmed()) : QString());
    status_->setVisible(none);
    list_->setVisible(!none);
    list_->setAccessibleDescription(none ? status_->text()
                                         : QStringLiteral("%1 páginas").arg(pages().size()));
    idle_.start();
}

QString SearchWindow::status() const {
    return status_->isHidden() ? QString() : status_->text();
}

std::vector<int> SearchWindow::pages() const {
    std::vector<int> out;
    for (const auto& r : model_->rows())
        if (r.page)
            out.push_back(r.page);
    return out;
}

int SearchWindow::selectedPage() const {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? 0 : selected.front().data(kPageRole).toInt();
}

bool SearchWindow::moveSelection(int key) {
    std::vector<int> rows;  // the rows that are pages
    for (std::size_t i = 0; i < model_->rows().size(); ++i)
        if (model_->rows()[i].page)
            rows.push_back(int(i));
    if (rows.empty())
        return true;
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    int at = -1;
    if (!selected.isEmpty())
        at = int(std::find(rows.begin(), rows.end(), selected.front().row()) - rows.begin());
    const int entryHeight = std::max(1, thumbnailSize().height() + 2 * shell::toPixels(kPad));
    const int perPage = std::max(1, list_->viewport()->height() / entryHeight);
    const int last = int(rows.size()) - 1;
    int to = 0;
    switch (key) {
    case Qt::Key_Down: to = at < 0 ? 0 : at + 1; break;
    case Qt::Key_Up: to = at < 0 ? 0 : at - 1; break;
    case Qt::Key_PageDown: to = at < 0 ? 0 : at + perPage; break;
    case Qt::Key_PageUp: to = at - perPage; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = last; break;
    default: return false;
    }
    to = std::clamp(to, 0, last);
    const QModelIndex index = model_->index(rows[std::size_t(to)]);
    list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // The family heading stays in view above the family's first page.
    if (index.row() > 0 && !model_->rows()[std::size_t(index.row() - 1)].page && key != Qt::Key_Down)
        list_->scrollTo(model_->index(index.row() - 1));
    if (to == 0)
        list_->scrollToTop();
    list_->scrollTo(index);
    return true;
}

void SearchWindow::openSelected() {
    int page = selectedPage();
    if (!page) {
        const auto listed = pages();
        page = listed.empty() ? 0 : listed.front();
    }
    if (page)
        openPage(page);
}

void SearchWindow::openPage(int number) {
    shell::Program& program = this->program();
    idle_.stop();
    close();  // deleted at the next turn of the event loop
    // As the index and the navigation bar do: the screen in front goes first, then the page comes.
    program.dispatch([&program, number] {
        for (const QString& name : program.loadedScreens())
            if (name == QLatin1String("indice") || pageOfScreen(name))
                program.Unload(name);
        program.Show(screenName(number));
    });
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == field_ || watched == list_)) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool plain = !(k->modifiers() & ~Qt::KeypadModifier);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!k->isAutoRepeat())
                openSelected();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (plain)
                return moveSelection(k->key());
            break;
        default:
            // Typing in the list goes on in the field.
            if (watched == list_ && ((!k->text().isEmpty() && k->text().front().isPrint()) || k->key() == Qt::Key_Backspace)) {
                field_->setFocus();
                QCoreApplication::sendEvent(field_, event);
                return true;
            }
            break;
        }
    }
    return Dialog::eventFilter(watched, event);
}

QSize SearchWindow::thumbnailSize() const {
    // The proportions of the page picture, 8880 x 6240 twips.
    const int w = shell::toPixels(kThumbWidth);
    return QSize(w, int(std::lround(w * 6240.0 / 8880.0)));
}

const QImage* SearchWindow::thumbnail(int number) const {
    return thumbnails_.object(number);
}

void SearchWindow::applyZoom() {
    field_->setFont(shell::toQFont(kField));
    status_->setFont(shell::toQFont(kTitle));
    const int m = shell::toPixels(kPad * 2);
    layout()->setContentsMargins(m, m, m, m);
    layout()->setSpacing(m);
    thumbnails_.clear();  // drawn again at the new size
    model_->relayout();
    idle_.start();
}

int SearchWindow::nextThumbnail() const {
    const auto& rows = model_->rows();
    auto missing = [this](int page) { return page && !thumbnails_.contains(page); };
    // The entries in view first.
    if (list_->isVisible()) {
        const QRect view = list_->viewport()->rect();
        for (int row = std::max(0, list_->indexAt(view.topLeft()).row()); row < int(rows.size()); ++row) {
            if (!list_->visualRect(model_->index(row)).intersects(view))
                break;
            if (missing(rows[std::size_t(row)].page))
                return rows[std::size_t(row)].page;
        }
    }
    // Then the others, as long as they fit in what the window keeps.
    const QSize ts = thumbnailSize() * devicePixelRatioF();
    if (thumbnails_.totalCost() + ts.width() * ts.height() * 4 / 1024 + 1 > thumbnails_.maxCost())
        return 0;
    for (const auto& r : rows)
        if (missing(r.page))
            return r.page;
    for (int n = 1; n <= kPageCount; ++n)
        if (missing(n))
            return n;
    return 0;
}

void SearchWindow::drawNextThumbnail() {
    const int page = nextThumbnail();
    if (!page) {
        idle_.stop();
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = thumbnailSize() * dpr;
    QImage image;
    if (drawings_) {
        const shell::PictureRef ref = shell::pictureFromBytes(drawings_(screenName(page)));
        if (ref.document)
            image = shell::renderPicture(*ref.document, pixels, dpr);
    }
    if (image.isNull()) {  // a page without a drawing keeps its empty frame
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    auto* kept = new QImage(std::move(image));
    thumbnails_.insert(page, kept, int(kept->sizeInBytes() / 1024) + 1);
    model_->thumbnailDrawn(page);
}

}  // namespace catalogue
