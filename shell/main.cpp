#include "arvlib/controls/okna_komunikatow.h"
#include "shell/aplikacja.h"

#include <QApplication>

int main(int argc, char** argv) {
    UstawPolskiJezykPulpitu();
    const QApplication qt(argc, argv);
    QApplication::setApplicationVersion(VEXA_VERSION);
    ZainstalujOknaKomunikatow();

    const TAplikacja aplikacja(QApplication::applicationDirPath(), QApplication::arguments().mid(1));
    return aplikacja.OknoGlowne() ? QApplication::exec() : aplikacja.KodWyjscia();
}
