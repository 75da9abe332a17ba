#include "arvlib/controls/ikony.h"

#include "platform/icons.h"

#include <QCoreApplication>
#include <QFile>
#include <QVariant>

QIcon Ikona(const QString& nazwa) {
    // Naming the resource makes the linker take it from this static library.
    // It unregisters itself when a library that carries it is unloaded.
    Q_INIT_RESOURCE(ikony);

    const QString plik = ":/ikony/" + nazwa + ".svg";
    if (!QFile::exists(plik))
        return {};
    // Each drawing is parsed once, when it is first drawn. The application keeps it, as an icon must not outlive Qt.
    const QByteArray klucz = plik.toUtf8();
    if (!qApp->property(klucz).isValid())
        qApp->setProperty(klucz, platform::IconOnFirstUse(plik));
    return qApp->property(klucz).value<QIcon>();
}
