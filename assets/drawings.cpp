#include "drawings.h"

#include <QFile>
#include <QString>

static void initDrawingResources()
{
    // The resources live in a static library: make sure the linker keeps them and they are registered.
    Q_INIT_RESOURCE(drawings);
}

namespace assets {

QByteArray drawing(QStringView name)
{
    static const bool registered = (initDrawingResources(), true);
    (void)registered;
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    QFile file(QStringLiteral(":/drawings/%1.wmf").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace assets
