#pragma once
// The drawings built into the program: page drawings "ilu001" ... "ilu117", the cover picture
// "portada", the page-85 window drawing "ilu085_ventana", the pictures "ilu039_dib1" and
// "ilu039_dib2", and the pictures of the live pages 57 and 66 ("ilu057_anillo", "ilu066_norte" ...).
// They are resources under :/drawings/<name>.wmf.

#include <QByteArray>
#include <QStringList>
#include <QStringView>

namespace assets {

// The bytes of a built-in drawing (a placeable metafile), or empty when there is none of that name.
QByteArray drawing(QStringView name);

// The names of all built-in drawings, sorted ("ilu001", ..., "portada").
QStringList drawingNames();

}  // namespace assets
