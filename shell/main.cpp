#include "arvlib/controls/okna_komunikatow.h"
#include "formdoc/program/proba_modulow.h"
#include "shell/aplikacja.h"

#include <QApplication>
#include <QThreadPool>

#include <cstring>

#include <malloc.h>

namespace {

/// Far larger than the largest picture of a page or of the main window.
constexpr int duzyBlok = 64 << 20;

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], parametrProby) == 0) {
        // It shows nothing, and so needs no screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication qt(argc, argv);
        return SprawdzPlikiWTymProcesie(QGuiApplication::arguments().mid(2));
    }
    // Memory given back to the system comes back cleared page by page when it is taken again, as pictures and files of
    // some megabytes are, time and again: the program keeps what it frees, and takes large blocks from that store too.
    mallopt(M_MMAP_THRESHOLD, duzyBlok);
    mallopt(M_TRIM_THRESHOLD, 2 * duzyBlok);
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
