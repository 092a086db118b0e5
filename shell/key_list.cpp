#include "key_list.h"

#include "fonts.h"
#include "units.h"

#include <QLabel>
#include <QScrollArea>
#include <QTextDocument>
#include <QVBoxLayout>

namespace shell {

namespace {

constexpr int kWidth = 7800, kHeight = 8700;  // twips
constexpr FontSpec kRows{"MS Sans Serif", 9, 400, false};

struct Row {
    const char* keys;
    const char* does;
};
struct Group {
    const char* heading;
    std::initializer_list<Row> rows;
};

// The keys, screen by screen, as they are read on the keyboard of a Spanish desktop.
const Group kGroups[] = {
    {"Portada", {{"Intro", "Iniciar"}, {"Escape", "Salir"}}},
    {"Índice",
     {{"1 a 5", "abren las cinco familias, en el orden de la lista"}, {"Escape", "Terminar y salir"}}},
    {"Páginas",
     {{"Alt+Flecha derecha", "página siguiente (como «>>»)"},
      {"Alt+Flecha izquierda", "página anterior (como «<<»)"},
      {"Alt+Flecha arriba", "vuelve al índice (como «Índice»)"},
      {"Tab, Mayús+Tab", "pasa de un control al siguiente o al anterior"},
      {"Intro, Espacio", "pulsa el botón que tiene el foco"},
      {"Flechas", "mueven la barra de desplazamiento que tiene el foco"},
      {"Ctrl+S", "guarda la página como imagen PNG, dibujo SVG o documento PDF"},
      {"Ctrl+P", "imprime la página"}}},
    {"Buscar (en el índice y en las páginas)",
     {{"Ctrl+F", "busca una página por su título, su autor, una palabra del texto o su número"},
      {"Flechas, Re Pág, Av Pág, Inicio, Fin", "eligen una página de la lista"},
      {"Intro", "abre la página elegida, o la primera de la lista"},
      {"Escape", "cierra la búsqueda sin cambiar nada"}}},
    {"Zoom (en todas las ventanas)",
     {{"Ctrl y +", "amplía"},
      {"Ctrl y −", "reduce"},
      {"Ctrl y 0", "vuelve al 100 %"},
      {"Ctrl y la rueda del ratón", "amplía o reduce"}}},
    {"Ayuda", {{"F1", "esta lista de teclas"}, {"Escape", "la cierra"}}},
};

QString html() {
    const QFont heading = toQFont(fonts::kIndexEntry);
    const QFont rows = toQFont(kRows);
    const QString red = toQColor(kRed).name();
    QString out = QStringLiteral("<table width='100%' cellspacing='0' cellpadding='%1' style='font-family:\"%2\"; font-size:%3pt'>")
                      .arg(toPixels(30))
                      .arg(rows.family())
                      .arg(rows.pointSizeF());
    for (const Group& g : kGroups) {
        out += QStringLiteral("<tr><td colspan='2' style='padding-top:%1px; color:%2; font-family:\"%3\"; "
                              "font-size:%4pt; font-weight:bold; font-style:italic'>%5</td></tr>")
                   .arg(toPixels(90))
                   .arg(red, heading.family())
                   .arg(heading.pointSizeF())
                   .arg(QString::fromUtf8(g.heading).toHtmlEscaped());
        for (const Row& r : g.rows)
            out += QStringLiteral("<tr><td width='36%' style='font-weight:bold'>%1</td><td>%2</td></tr>")
                       .arg(QString::fromUtf8(r.keys).toHtmlEscaped(), QString::fromUtf8(r.does).toHtmlEscaped());
    }
    return out + QStringLiteral("</table>");
}

}  // namespace

KeyList::KeyList(Program& program, QWidget* over) : Dialog(program, over, QStringLiteral("Teclas"), kWidth, kHeight) {
    list_ = new QLabel;
    list_->setTextFormat(Qt::RichText);
    list_->setWordWrap(true);
    list_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    list_->setAccessibleName(QStringLiteral("Teclas del atlas"));
    scroll_ = new QScrollArea;
    scroll_->setWidget(list_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::StrongFocus);  // the arrows and the page keys scroll a long list
    scroll_->setAccessibleName(QStringLiteral("Teclas del atlas"));
    scroll_->setAccessibleDescription(text());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_);
}

QString KeyList::text() const {
    QString out;
    for (const Group& g : kGroups) {
        out += QString::fromUtf8(g.heading) + QLatin1Char('\n');
        for (const Row& r : g.rows)
            out += QStringLiteral("%1: %2\n").arg(QString::fromUtf8(r.keys), QString::fromUtf8(r.does));
    }
    return out;
}

void KeyList::applyZoom() {
    list_->setText(html());
    const int m = toPixels(150);
    layout()->setContentsMargins(m, m / 2, m / 2, m / 2);
}

}  // namespace shell
