/*
 * Keeps one INI file in memory and decides when it is read from and written to the disk. A load
 * leaves its outcome in odczyt_, Zmien alters the copy and marks it changed, and ProbujZapisac,
 * which both the loud and the silent write-back use, refuses a disk file whose load failed.
 * Messages go to the newest living tWstrzymaneBledyZapisu, or to a message box when there is none.
 */
#include "arvlib/core/lista_ini.h"

#include "arvlib/core/blokady.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <utility>

namespace {

constexpr std::chrono::seconds odstepSprawdzania{5};

tWstrzymaneBledyZapisu* wstrzymane = nullptr;

} // namespace

// The objects form a stack through poprzednie_, so they must go in the reverse order of their
// making. An inner one does not hand its messages to the outer.
tWstrzymaneBledyZapisu::tWstrzymaneBledyZapisu() : poprzednie_(std::exchange(wstrzymane, this)) {}

tWstrzymaneBledyZapisu::~tWstrzymaneBledyZapisu() {
    wstrzymane = poprzednie_;
}

void tWstrzymaneBledyZapisu::Zglos(const QString& komunikat) {
    if (!porzucony_ && !komunikaty_.contains(komunikat))
        komunikaty_ << komunikat;
}

namespace {

bool JestNazwaProfilu(const QString& nazwa) {
    return nazwa.compare("WIN.INI", Qt::CaseInsensitive) == 0 || nazwa.compare("SYSTEM.INI", Qt::CaseInsensitive) == 0;
}

} // namespace

QString SciezkaPlikuIni(const QString& nazwa) {
    if (nazwa.isEmpty())
        return {};
    if (JestNazwaProfilu(nazwa))
        return QFileInfo(platform::ProfilePath()).dir().filePath(nazwa.toUpper());
    return QDir::cleanPath(QDir().absoluteFilePath(QString(nazwa).replace('\\', '/')));
}

// Only the last part of the path is compared, because SciezkaPlikuIni has already put a folder
// before a profile name.
tListaIni::tListaIni(const QString& nazwaPliku)
    : nazwaPliku_(nazwaPliku), bezposredni_(JestNazwaProfilu(QFileInfo(nazwaPliku).fileName())) {}

void tListaIni::Wczytaj() {
    // The date is taken first: a file replaced in between then only looks changed once more.
    ZapamietajDate();
    // Events are handled while a lock is waited for; until the load is done, a write-back that
    // they start is refused.
    odczyt_ = Odczyt::Nieudany;
    const platform::FileContents zawartosc = OtworzDoOdczytu(nazwaPliku_);
    sekcje_ = platform::IniDocument::FromBytes(zawartosc.Bytes);
    zmieniony_ = false;

    porzucony_ = platform::IsLocked(zawartosc.Error);
    if (zawartosc.Error == 0 || platform::IsMissing(zawartosc.Error)) {
        odczyt_ = zawartosc.Error == 0 ? Odczyt::Udany : Odczyt::BrakPliku;
        zgloszonyBladOdczytu_ = false;
    } else if (!platform::IsLocked(zawartosc.Error) && !std::exchange(zgloszonyBladOdczytu_, true)) {
        if (wstrzymane)
            wstrzymane->Zglos(OpisBleduOdczytu(nazwaPliku_, zawartosc.Error));
        else
            platform::ShowError(OpisBleduOdczytu(nazwaPliku_, zawartosc.Error));
    }
}

void tListaIni::WczytajZListy(const QStringList& linie) {
    sekcje_ = platform::IniDocument::FromLines(linie);
    odczyt_ = Odczyt::Udany;
}

void tListaIni::OdswiezJesliZmieniony() {
    if (Nieczytelny())
        return Wczytaj();
    // A missing file is looked for every time, lest one that has just arrived be overwritten.
    const bool niedawno = platform::SteadyNow() - czasSprawdzenia_ <= odstepSprawdzania;
    // Unsaved changes are kept whatever the disk holds. A file checked 4 seconds ago is served
    // from memory; after 6 its stamp is compared, and an equal one starts the five seconds anew.
    if (zmieniony_ || (niedawno && odczyt_ == Odczyt::Udany))
        return;
    if (platform::StampOfFile(nazwaPliku_) == dataPliku_)
        czasSprawdzenia_ = platform::SteadyNow();
    else
        Wczytaj();
}

const platform::IniDocument& tListaIni::Sekcje() {
    // A profile file whose write failed still has its changes, and reading it again would lose
    // them.
    if (bezposredni_ && !zmieniony_)
        Wczytaj();
    return sekcje_;
}

void tListaIni::Zmien(const std::function<void(platform::IniDocument&)>& zmiana) {
    // Reads a profile file again first, so that the change is applied to what the disk holds now.
    Sekcje();
    zmiana(sekcje_);
    zmieniony_ = true;
    zgloszonyBladZapisu_ = false;
    if (bezposredni_) {
        QDir().mkpath(QFileInfo(nazwaPliku_).path());
        ZapiszPoCichu();
    }
}

void tListaIni::Porzuc() {
    Wyczysc();
    zmieniony_ = false;
    odczyt_ = Odczyt::Nieudany;
}

bool tListaIni::Zapisz() {
    QString komunikat = "Błąd zapisu pliku: " + nazwaPliku_ + '\n';
    const bool nieczytelny = Nieczytelny();
    try {
        const int blad = OtworzDoZapisu(nazwaPliku_, [this] { return ProbujZapisac(); });
        if (blad == 0)
            return true;
        // For a file that could not be read, ProbujZapisac answers EACCES without trying, so the
        // earlier failure is named as the reason instead.
        komunikat += nieczytelny ? "Nie udało się go wcześniej odczytać." : PowodBledu(blad);
    } catch (const EIniFileError& blad) {
        komunikat = blad.what();
    }
    zgloszonyBladZapisu_ = true;
    if (nieczytelny && porzucony_) {
        if (wstrzymane)
            wstrzymane->Porzuc();
    } else if (wstrzymane) {
        wstrzymane->Zglos(komunikat);
    } else {
        platform::ShowInformation(komunikat);
    }
    return false;
}

bool tListaIni::ZapiszPoCichu() {
    return ProbujZapisac() == 0;
}

void tListaIni::ZapiszPrzyZamknieciu() {
    if (zgloszonyBladZapisu_)
        ZapiszPoCichu();
    else
        Zapisz();
    // What was written over contents that we never saw can never be saved.
    if (Nieczytelny())
        zmieniony_ = false;
}

int tListaIni::ProbujZapisac() {
    if (!zmieniony_)
        return 0;
    const bool tylkoWPamieci = Tryb.testFlag(TrybIni::BezZapisu) || nazwaPliku_.isEmpty();
    if (!tylkoWPamieci && Nieczytelny())
        return EACCES;
    // An empty document does not create a file that is missing, but an existing file that was
    // emptied is still written.
    const bool bylbyPusty = sekcje_.IsEmpty() && platform::StampOfFile(nazwaPliku_) == platform::FileStamp();
    if (!tylkoWPamieci && !bylbyPusty) {
        if (const int blad = platform::ReplaceFile(nazwaPliku_, sekcje_.ToBytes()))
            return blad;
        odczyt_ = Odczyt::Udany;
        // Without the new stamp our own write would look like a foreign change and be loaded
        // again.
        ZapamietajDate();
    }
    zmieniony_ = false;
    return 0;
}

void tListaIni::ZapamietajDate() {
    dataPliku_ = platform::StampOfFile(nazwaPliku_);
    czasSprawdzenia_ = platform::SteadyNow();
}
