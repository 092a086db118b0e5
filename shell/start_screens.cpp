#include "start_screens.h"

#include "program.h"

namespace shell {

namespace {

// ---- portada: the cover ----

ScreenDesign portadaDesign() {
    return ScreenDesign{
        .name = "portada",
        .caption = "     Espejismar I",
        .width = 9288,
        .height = 6324,
        .controls = {
            {.kind = Kind::PictureBox, .name = "Picture1", .rect = {2760, 600, 3612, 3972}, .picture = "portada", .border = false},
            {.kind = Kind::Label, .name = "nombre", .rect = {3840, 5640, 5052, 552}, .caption = "Atlas de ilusiones ópticas",
             .font = &fonts::kCoverButton, .fore = kRed, .transparent = true},
            {.kind = Kind::Label, .name = "salir", .rect = {480, 720, 1572, 540}, .caption = "Salir",
             .font = &fonts::kCoverButton, .align = Align::Center, .fore = kRed, .hand = true,
             .description = "Cierra el atlas (Escape)"},
            {.kind = Kind::Label, .name = "iniciar", .rect = {7320, 720, 1572, 540}, .caption = "Iniciar",
             .font = &fonts::kCoverButton, .align = Align::Center, .fore = kRed, .hand = true,
             .description = "Abre el índice del atlas (Intro)"},
            {.kind = Kind::Label, .name = "Label1", .rect = {2040, 4560, 4980, 804}, .caption = "Espejismar",
             .font = &fonts::kTitle, .fore = kRed, .transparent = true},
        },
        .keys = {
            {QKeySequence(Qt::Key_Return), "iniciar"},
            {QKeySequence(Qt::Key_Enter), "iniciar"},
            {QKeySequence(Qt::Key_Escape), "salir"},
        },
        .keepsPictures = true,
    };
}

void portadaHandlers(Screen& s) {
    Program& p = s.program();
    s.onClick("iniciar", [&p] {
        p.Show("fondo");
        p.Unload("portada");
        p.Show("indice");
    });
    s.onClick("salir", [&p, &s] {
        if (s.appearedWithinDoubleClick())
            return;
        p.Unload("portada");
        p.End();
    });
}

// ---- fondo: the backdrop ----

ScreenDesign fondoDesign() {
    return ScreenDesign{.name = "fondo", .caption = "     Espejismar ", .width = 3744, .height = 2496};
}

// ---- indice: the index ----

ScreenDesign indiceDesign() {
    return ScreenDesign{
        .name = "indice",
        .caption = "     Espejismar I",
        .width = 9300,
        .height = 6840,
        .controls = {
            {.kind = Kind::Label, .name = "Label3", .rect = {6720, 6120, 2412, 420}, .caption = "Terminar y salir",
             .font = &fonts::kIndexExit, .fore = kRed, .hand = true, .description = "Cierra el atlas (Escape)"},
            {.kind = Kind::Label, .name = "Label1", .rect = {3720, 1080, 1872, 816}, .caption = "Índice",
             .font = &fonts::kTitle, .fore = kRed},
            {.kind = Kind::Label, .name = "movimiento", .rect = {3120, 3000, 3012, 672},
             .caption = "Ilusiones de movimiento y      profundidad", .font = &fonts::kIndexEntry, .fore = kRed, .hand = true,
             .description = "Abre la primera página de la familia (tecla 4)"},
            {.kind = Kind::Label, .name = "distorsion", .rect = {3120, 1920, 2556, 312}, .caption = "Ilusiones de distorsión",
             .font = &fonts::kIndexEntry, .fore = kRed, .hand = true, .description = "Abre la primera página de la familia (tecla 1)"},
            {.kind = Kind::Label, .name = "postimagen", .rect = {3120, 3720, 1320, 312}, .caption = "Postimagen",
             .font = &fonts::kIndexEntry, .fore = kRed, .hand = true, .description = "Abre la primera página de la familia (tecla 5)"},
            {.kind = Kind::Label, .name = "ambiguedad", .rect = {3120, 2280, 2856, 312}, .caption = "Ilusiones de ambigüedad",
             .font = &fonts::kIndexEntry, .fore = kRed, .hand = true, .description = "Abre la primera página de la familia (tecla 2)"},
            {.kind = Kind::Label, .name = "contraste", .rect = {3120, 2640, 2484, 312}, .caption = "Ilusiones de contraste",
             .font = &fonts::kIndexEntry, .align = Align::Center, .fore = kRed, .back = kWhite, .hand = true,
             .description = "Abre la primera página de la familia (tecla 3)"},
        },
        // The families by their place in the list, from the top.
        .keys = {
            {QKeySequence(Qt::Key_1), "distorsion"},
            {QKeySequence(Qt::Key_2), "ambiguedad"},
            {QKeySequence(Qt::Key_3), "contraste"},
            {QKeySequence(Qt::Key_4), "movimiento"},
            {QKeySequence(Qt::Key_5), "postimagen"},
            {QKeySequence(Qt::Key_Escape), "Label3"},
        },
        .keepsPictures = true,
    };
}

struct FamilyEntry {
    const char* label;
    const char* page;
};
constexpr FamilyEntry kEntries[] = {
    {"distorsion", "ilu001"}, {"ambiguedad", "ilu043"}, {"contraste", "ilu052"},
    {"movimiento", "ilu096"}, {"postimagen", "ilu111"},
};

void indiceHandlers(Screen& s) {
    Program& p = s.program();
    for (const FamilyEntry& e : kEntries) {
        const QString page = QString::fromLatin1(e.page);
        s.onClick(QString::fromLatin1(e.label), [&p, page] {
            p.Unload("indice");
            p.Show(page);
        });
    }
    // The second click of a double click on a page's "Índice" lands here, on the index that the
    // first click opened: "Terminar y salir" lies under that button.
    s.onClick("Label3", [&p, &s] {
        if (s.appearedWithinDoubleClick())
            return;
        p.Unload("indice");
        p.Unload("fondo");
        p.End();
    });
}

}  // namespace

void defineStartScreens(Program& program) {
    program.define("portada", portadaDesign, portadaHandlers);
    program.define("fondo", fondoDesign);
    program.define("indice", indiceDesign, indiceHandlers);
}

}  // namespace shell
