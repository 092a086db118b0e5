#include "accessible.h"

#include "screen.h"
#include "surface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace shell {

namespace {

std::vector<Label*> clickableLabels(const Surface& s) {
    std::vector<Label*> out;
    for (const auto& item : s.items())
        if (auto* l = dynamic_cast<Label*>(item.get()); l && l->onClick)
            out.push_back(l);
    return out;
}

// One clickable label, found again by name on every call: the surface may have been handed to
// another screen since, and then the label is gone.
class LabelAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    LabelAccessible(Surface* owner, QString label) : owner_(owner), screen_(owner->screen().name()), label_(std::move(label)) {}

    bool isValid() const override { return find() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return owner_ ? QAccessible::queryAccessibleInterface(owner_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        const Label* l = find();
        if (!l)
            return {};
        if (t == QAccessible::Name)
            return l->caption().simplified();
        if (t == QAccessible::Description)
            return l->description();
        return {};
    }

    QRect rect() const override {
        const Label* l = find();
        return l ? QRect(owner_->mapToGlobal(l->rect().topLeft()), l->rect().size()) : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State st;
        const Label* l = find();
        st.invisible = !l || !l->visible() || !owner_->isVisible();
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && find())
            owner_->screen().click(label_);
    }

    Label* find() const {
        if (!owner_ || owner_->screen().name() != screen_)
            return nullptr;
        for (Label* l : clickableLabels(*owner_))
            if (l->name() == label_)
                return l;
        return nullptr;
    }

private:
    QPointer<Surface> owner_;
    QString screen_;
    QString label_;
};

class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(Surface* s) : QAccessibleWidget(s, s->isWindow() ? QAccessible::Window : QAccessible::Client) {}
    ~SurfaceAccessible() override {
        for (QAccessible::Id id : labels_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(clickableLabels(surface()).size()); }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleWidget::childCount();
        if (index < windows)
            return QAccessibleWidget::child(index);
        const auto labels = clickableLabels(surface());
        const std::size_t i = std::size_t(index - windows);
        if (index < 0 || i >= labels.size())
            return nullptr;
        const QString key = surface().screen().name() + QLatin1Char('/') + labels[i]->name();
        auto it = labels_.find(key);
        if (it == labels_.end())
            it = labels_.insert(key, QAccessible::registerAccessibleInterface(new LabelAccessible(&surface(), labels[i]->name())));
        return QAccessible::accessibleInterface(*it);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int n = childCount();
        for (int i = 0; i < n; ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

private:
    Surface& surface() const { return *static_cast<Surface*>(widget()); }
    mutable QHash<QString, QAccessible::Id> labels_;
};

QAccessibleInterface* surfaceFactory(const QString&, QObject* object) {
    if (auto* s = qobject_cast<Surface*>(object))
        return new SurfaceAccessible(s);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(surfaceFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace shell
