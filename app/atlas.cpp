#include "atlas.h"

#include "catalogue/page_template.h"
#include "demos/live_pages.h"
#include "shell/start_screens.h"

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
}

void Atlas::start() {
    program_.Show("portada");
}

}  // namespace espejismar
