#include "arvlib/controls/okna_komunikatow.h"
#include "formdoc/program/proba_modulow.h"
#include "shell/aplikacja.h"

#include <QApplication>
#include <QThreadPool>

#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], parametrProby) == 0) {
        // It shows nothing, and so needs no screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication qt(argc, argv);
        return SprawdzPlikiWTymProcesie(QGuiApplication::arguments().mid(2));
    }
    UstawPolskiJezykPulpitu();
    const QApplication qt(argc, argv);
    QApplication::setApplicationVersion(VEXA_VERSION);
    // Qt spreads a large fill over all processors. The program's windows are too small to gain from that, and on a
    // busy machine the waking of the threads costs more than the fill itself.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    ZainstalujOknaKomunikatow();

    const TAplikacja aplikacja(QApplication::applicationDirPath(), QApplication::arguments().mid(1));
    return aplikacja.OknoGlowne() ? QApplication::exec() : aplikacja.KodWyjscia();
}
