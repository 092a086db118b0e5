// Where a person can click on every screen, from the screens' own design tables: each screen is
// built as the program builds it (offscreen, 15 twips per pixel as on a 96 dpi display) and every
// enabled button, clickable label and scroll bar that shows at design time is written out, one line
// each, tab-separated: window caption, kind (click, hbar or vbar), screen.control, and the rectangle
// x, y, width, height in pixels of the window's client area. The soak under X reads this table.

#include "app/atlas.h"
#include "shell/program.h"
#include "shell/units.h"

#include "tests/soak/process.h"

#include <QApplication>
#include <cstdio>

namespace {


// The part of `w` that its containers do not clip, in window coordinates.
QRect shownPart(const QWidget* w, const QWidget* window, QRect r) {
    r.translate(w->mapTo(window, QPoint(0, 0)));
    for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
        const QWidget* parent = p->parentWidget();
        if (parent && parent != window)
            r &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    }
    return r;
}

void writeTarget(const shell::Screen& s, const char* kind, const QString& control, const QRect& r) {
    if (r.isEmpty())
        return;
    std::printf("%s\t%s\t%s.%s\t%d\t%d\t%d\t%d\n", qPrintable(s.design().caption), kind, qPrintable(s.name()),
                qPrintable(control), r.x(), r.y(), r.width(), r.height());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    Q_UNUSED(argc);
    shell::setTwipsPerPixel(15);
    espejismar::Atlas atlas;
    shell::Program& p = atlas.program();
    p.hooks.end = [](int) {};
    p.hooks.messageBox = [](const QString&, const QString&) {};

    QStringList screens = {"portada", "fondo", "indice"};
    for (int n = 1; n <= 117; ++n)
        screens << QStringLiteral("ilu%1").arg(n, 3, 10, QLatin1Char('0'));
    for (const QString& name : screens) {
        shell::Screen& s = p.Show(name);
        const QWidget* win = &s.window();
        for (const shell::Control& c : s.design().controls) {
            const QString n = QString::fromUtf8(c.name);
            if (c.kind == shell::Kind::Button) {
                const QWidget& b = s.button(n);
                if (b.isVisibleTo(win) && b.isEnabled())
                    writeTarget(s, "click", n, shownPart(&b, win, b.rect()));
            } else if (c.kind == shell::Kind::HScrollBar || c.kind == shell::Kind::VScrollBar) {
                const QWidget& b = s.scrollBar(n);
                if (b.isVisibleTo(win) && b.isEnabled())
                    writeTarget(s, c.kind == shell::Kind::HScrollBar ? "hbar" : "vbar", n, shownPart(&b, win, b.rect()));
            } else if (c.kind == shell::Kind::Label) {
                const shell::Label& l = s.label(n, c.index);
                const shell::Surface& owner = s.container(c.parent ? QString::fromUtf8(c.parent) : QString());
                if (l.onClick && l.visible() && (&owner == win || owner.isVisibleTo(win)))
                    writeTarget(s, "click", n, shownPart(&owner, win, l.rect()) & QRect(owner.mapTo(win, QPoint(0, 0)), owner.size()));
            }
        }
        p.Unload(name);
        soak::settle();
    }
    return 0;
}
