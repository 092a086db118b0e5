#include "page_template.h"

#include "catalogue/plan.h"
#include "shell/program.h"

namespace catalogue {

using shell::Control;
using shell::Kind;

namespace {

// The navigation bar, written once for every page.
std::vector<Control> navigationBar(int n, bool navigationFirst) {
    const int first = navigationFirst ? 0 : 1;
    std::vector<Control> bar;
    bar.push_back({.kind = Kind::Button, .name = "Command1", .rect = {7320, 6240, 855, 375}, .caption = "Índice",
                   .font = &shell::fonts::kPageRegular, .hand = true, .tabIndex = first});
    if (n > 1)
        bar.push_back({.kind = Kind::Button, .name = "Command2", .rect = {8160, 6240, 615, 375}, .caption = "<<",
                       .font = &shell::fonts::kPageRegular, .hand = true, .tabIndex = first + 1});
    if (n < kPageCount)
        bar.push_back({.kind = Kind::Button, .name = "Command3", .rect = {8760, 6240, 615, 375}, .caption = ">>",
                       .font = &shell::fonts::kPageRegular, .hand = true, .tabIndex = first + 2});
    bar.push_back({.kind = Kind::Label, .name = "Label21", .rect = {420, 6840, 555, 195}, .caption = "teoría 2",
                   .font = &shell::fonts::kPageRegular, .fore = shell::kDarkGreen});
    return bar;
}

// The bar from the keyboard, wherever the focus is: Alt with an arrow, as in a browser.
std::vector<shell::AccessKey> navigationKeys(int n) {
    std::vector<shell::AccessKey> keys{{QKeySequence(Qt::AltModifier | Qt::Key_Up), "Command1"}};
    if (n > 1)
        keys.push_back({QKeySequence(Qt::AltModifier | Qt::Key_Left), "Command2"});
    if (n < kPageCount)
        keys.push_back({QKeySequence(Qt::AltModifier | Qt::Key_Right), "Command3"});
    return keys;
}

// The second, inactive set of navigation buttons of pages 39 and 56.
std::vector<Control> extraButtons(Page::ExtraButtons where) {
    if (where == Page::ExtraButtons::InsidePicture1)
        return {
            {.kind = Kind::Button, .name = "Command6", .parent = "Picture1", .rect = {6360, 6960, 855, 372}, .caption = "Índice", .hand = true},
            {.kind = Kind::Button, .name = "Command5", .parent = "Picture1", .rect = {7200, 6960, 615, 372}, .caption = "<<", .hand = true},
            {.kind = Kind::Button, .name = "Command4", .parent = "Picture1", .rect = {7800, 6960, 615, 372}, .caption = ">>", .hand = true},
        };
    if (where == Page::ExtraButtons::OnWindow)
        return {
            {.kind = Kind::Button, .name = "Command6", .rect = {8400, 8400, 855, 372}, .caption = "Índice", .hand = true},
            {.kind = Kind::Button, .name = "Command5", .rect = {9240, 8400, 615, 372}, .caption = "<<", .hand = true},
            {.kind = Kind::Button, .name = "Command4", .rect = {9840, 8400, 615, 372}, .caption = ">>", .hand = true},
        };
    return {};
}

}  // namespace

shell::ScreenDesign pageDesign(int n, const LivePage* live) {
    const Page& p = page(n);
    const QString drawing = screenName(n);
    shell::ScreenDesign d{
        .name = screenName(n),
        .caption = caption(n),
        .width = 9480,
        .height = 6792,
        .font = &shell::fonts::kPage,
        .fore = shell::kWindowText,
        .back = shell::kWindowBackground,
        .picture = p.windowPicture ? QString::fromLatin1(p.windowPicture) : QString(),
    };
    // Front to back: the bar, the controls a live page puts on the window, then `Picture1`.
    d.controls = navigationBar(n, p.navigationFirst);
    d.keys = navigationKeys(n);
    // "<<" and ">>": the pages a reader reaches in one step are rendered ahead.
    if (n > 1)
        d.ahead.push_back(screenName(n - 1));
    if (n < kPageCount)
        d.ahead.push_back(screenName(n + 1));
    if (p.extraButtons == Page::ExtraButtons::OnWindow)
        for (auto& c : extraButtons(p.extraButtons))
            d.controls.push_back(c);
    std::vector<Control> own = live ? live->controls() : std::vector<Control>{};
    for (const Control& c : own)
        if (!c.parent)
            d.controls.push_back(c);
    d.controls.push_back({.kind = Kind::PictureBox, .name = "Picture1", .rect = p.picture1,
                          .picture = p.pictureInPicture2 ? QString() : drawing, .border = false,
                          .tabIndex = p.navigationFirst ? 3 : 0});
    if (p.pictureInPicture2)
        d.controls.push_back({.kind = Kind::PictureBox, .name = "Picture2", .parent = "Picture1", .rect = {0, 0, 8880, 6240},
                              .picture = drawing, .border = false});
    for (const Control& c : own)
        if (c.parent)
            d.controls.push_back(c);
    if (p.extraButtons == Page::ExtraButtons::InsidePicture1)
        for (auto& c : extraButtons(p.extraButtons))
            d.controls.push_back(c);
    return d;
}

void describeForScreenReaders(shell::Screen& s, int n) {
    const auto plan = planOf(n);
    if (!plan)
        return;
    shell::PictureBox& drawing = s.has("Picture2") ? s.pictureBox("Picture2") : s.pictureBox("Picture1");
    drawing.setAccessibleName(QString::fromUtf8(plan->title.data(), qsizetype(plan->title.size())));
    drawing.setAccessibleDescription(plainText(*plan));
}

namespace {
// What the bar's buttons do, for screen readers: "<<" and ">>" say nothing by themselves.
void describeNavigation(shell::Screen& s, int n) {
    s.button("Command1").setAccessibleDescription(QStringLiteral("Vuelve al índice (Alt+Flecha arriba)"));
    if (n > 1) {
        s.button("Command2").setAccessibleName(QStringLiteral("Página anterior"));
        s.button("Command2").setAccessibleDescription(QStringLiteral("Abre la página %1 (Alt+Flecha izquierda)").arg(n - 1));
    }
    if (n < kPageCount) {
        s.button("Command3").setAccessibleName(QStringLiteral("Página siguiente"));
        s.button("Command3").setAccessibleDescription(QStringLiteral("Abre la página %1 (Alt+Flecha derecha)").arg(n + 1));
    }
}
}  // namespace

void wireNavigation(shell::Screen& s, int n) {
    describeNavigation(s, n);
    shell::Program& program = s.program();
    const QString self = screenName(n);
    s.onClick("Command1", [&program, self] {
        program.Unload(self);
        program.Show("indice");
    });
    if (n > 1)
        s.onClick("Command2", [&program, self, target = screenName(n - 1)] {
            program.Unload(self);
            program.Show(target);
        });
    if (n < kPageCount)
        s.onClick("Command3", [&program, self, target = screenName(n + 1)] {
            program.Unload(self);
            program.Show(target);
        });
}

void definePages(shell::Program& program, std::span<const LivePage> live) {
    for (int n = 1; n <= kPageCount; ++n) {
        const LivePage* own = nullptr;
        for (const LivePage& l : live)
            if (l.number == n)
                own = &l;
        program.define(
            screenName(n),
            [n, own] { return pageDesign(n, own); },
            [n, own](shell::Screen& s) {
                wireNavigation(s, n);
                describeForScreenReaders(s, n);
                if (s.has("Command6"))
                    for (const char* extra : {"Command4", "Command5", "Command6"})
                        s.button(extra).setFocusPolicy(Qt::NoFocus);  // inert copies: no handler, no focus
                if (own && own->wire)
                    own->wire(s);
            });
    }
}

}  // namespace catalogue
