#include "arvlib/controls/ikony.h"

#include <QFile>

QIcon Ikona(const QString& nazwa) {
    // Naming the resource makes the linker take it from this static library.
    // It unregisters itself when a library that carries it is unloaded.
    Q_INIT_RESOURCE(ikony);

    const QString plik = ":/ikony/" + nazwa + ".svg";
    return QFile::exists(plik) ? QIcon(plik) : QIcon();
}
