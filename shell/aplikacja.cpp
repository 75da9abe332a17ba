/*
 * Starts the program and shuts it down. The constructor records the parameters and the directory,
 * takes the directory lock, opens the global data and leaves the rest to Uruchom, which ends with
 * the main window shown. Each early way out leaves oknoGlowne_ null, and the caller then ends with
 * kodWyjscia_. The destructor takes things down in the opposite order, and KonczSesje saves early
 * when the desktop session ends.
 */
#include "shell/aplikacja.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "arvlib/core/klepsydra.h"
#include "arvlib/core/slownik.h"
#include "dialogs/pomoc/pomoc.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/skan_modulow.h"
#include "formdoc/program/srodowisko.h"
#include "formdoc/program/ustawienia.h"
#include "formdoc/stawki/zmiana_skali.h"
#include "platform/message_box.h"
#include "shell/okienka/okno_startowe.h"
#include "shell/okno_glowne.h"
#include "shell/styl_programu.h"
#include "shell/wpis_pulpitu.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSessionManager>
#include <QStandardPaths>

namespace {

// Exit codes: the first when StartDanegl fails, the second when SkanujModuly does.
constexpr int kodBrakuKatalogu = 255;
constexpr int kodUszkodzonejBiblioteki = 254;
constexpr int najdluzszyKatalog = 44;

void OstrzezPrzedDlugaSciezka(const QString& katalog) {
    // The desktop's data folder is the program's usual home, and its name is not the person's choice.
    const QString danePulpitu = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // ".." is joined on without a separator, so katalog has to end with one. A folder lying
    // directly in the data folder gets no warning, however long its name.
    if (katalog.size() <= najdluzszyKatalog || QFileInfo(katalog + "..") == QFileInfo(danePulpitu))
        return;
    platform::ShowMessage({"Całkowita nazwa katalogu, w którym program został zainstalowany jest zbyt długa. \n"
                           "Program może mieć problemy z zapisem i odczytem danych.\n\n"
                           "Program należy przenieść do katalogu o krótszej nazwie np: \\Program Files\\VEXA2000",
                           platform::MessageKind::Warning});
}

// Qt keeps override cursors on a stack, so each call with true needs one with false.
void PokazKlepsydre(bool pokaz) {
    if (pokaz)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

/// Gives the lower layers and the desktop what they need of the program, before anything is shown.
void PrzedstawProgram() {
    // Not the display name, which Qt would append to every caption.
    QApplication::setApplicationName("Vexa '2000");
    QApplication::setDesktopFileName(nazwaWpisuPulpitu);
    QApplication::setWindowIcon(Ikona("program"));
    UstawStylProgramu();
    UstawObslugeKlepsydry(PokazKlepsydre);
    UstawPomocKontekstowa(PokazPomocProgramu);
}

} // namespace

TAplikacja::TAplikacja(const QString& katalogProgramu, const QStringList& parametry) {
    UstawParametryWywolania(parametry);
    UstawKatalogProgramu(katalogProgramu);
    PrzedstawProgram();
    OstrzezPrzedDlugaSciezka(KatalogProgramu());
    if (JestParametrWywolania(parametrIkony))
        ZaproponujWpisPulpitu(PlikWKataloguProgramu(plikProgramu));

    // A second copy leaves here with exit code 0 and without having touched the global data.
    if (blokada_.emplace(KatalogProgramu()).Zajety())
        return;
    if (StartDanegl(KatalogProgramu()))
        Uruchom();
    else
        kodWyjscia_ = kodBrakuKatalogu;
}

void TAplikacja::Uruchom() {
    QDir::setCurrent(KatalogProgramu());
    if (!JestParametrWywolania(parametrSerwera))
        PokazOknoStartowe();

    slowniki_.emplace();
    // The text is held back until the main window is up and the splash is gone.
    const QString zmianySkali = OpisZmianySkali(WczytajUstawienia());
    // A filter on the application object sees the events of all widgets, so one is enough to stop
    // every hint.
    if (!DaneGlobalne().Chmurki)
        qApp->installEventFilter(this);
    if (!SkanujModuly(PokazSplash)) {
        ZamknijOknoStartowe();
        kodWyjscia_ = kodUszkodzonejBiblioteki;
        return;
    }

    oknoGlowne_ = std::make_unique<TVexaARV>();
    oknoGlowne_->show();
    ZamknijOknoStartowe();
    if (!zmianySkali.isEmpty())
        platform::ShowInformation(zmianySkali);
    // The handler must run inside the signal, because the session manager reads the answer as soon
    // as the signal returns. It is connected last since KonczSesje uses oknoGlowne_ without a
    // check.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TAplikacja::KonczSesje, Qt::DirectConnection);
}

// The window goes before the dictionaries, and both before the global data. The lock is a member
// and is released only after this body, so ZakonczDanegl still runs under it. A copy that found
// the directory taken never called StartDanegl and skips the closing too.
TAplikacja::~TAplikacja() {
    oknoGlowne_.reset();
    slowniki_.reset();
    if (!blokada_->Zajety())
        ZakonczDanegl();
}

void TAplikacja::KonczSesje(QSessionManager& sesja) {
    const bool moznaPytac = sesja.allowsInteraction();
    // Closing may put questions to the person, so it is tried only when the session allows that; a
    // refusal stops the logout. Without permission the window stays open and only the saving below
    // is done.
    if (moznaPytac && !oknoGlowne_->close()) {
        sesja.cancel();
        return;
    }
    // The desktop may end the process before its shutdown gets this far.
    ZapiszUstawienia();
    if (GlobalnySlownik)
        GlobalnySlownik->Zapisz();
    if (moznaPytac)
        sesja.release();
}

/// Installed only while hints are turned off.
bool TAplikacja::eventFilter(QObject*, QEvent* zdarzenie) {
    return zdarzenie->type() == QEvent::ToolTip;
}
