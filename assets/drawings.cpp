#include "drawings.h"

#include <QDir>
#include <QFile>
#include <QString>

static void initDrawingResources()
{
    // The resources live in a static library: make sure the linker keeps them and they are registered.
    Q_INIT_RESOURCE(drawings);
}

namespace assets {

namespace {

void ensureRegistered()
{
    static const bool registered = (initDrawingResources(), true);
    (void)registered;
}

}  // namespace

QByteArray drawing(QStringView name)
{
    ensureRegistered();
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    QFile file(QStringLiteral(":/drawings/%1.wmf").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList drawingNames()
{
    ensureRegistered();
    QStringList names;
    for (const QString& file : QDir(QStringLiteral(":/drawings")).entryList({QStringLiteral("*.wmf")}, QDir::Files, QDir::Name))
        names << file.chopped(4);
    return names;
}

}  // namespace assets
