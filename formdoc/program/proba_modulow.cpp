/*
 * Judges library files by loading them in a child process and keeps the verdicts in the module
 * registry. OcenPliki answers from the registry where it can and hands the rest to TProba, which
 * starts the program again with parametrProby. That process runs SprawdzPlikiWTymProcesie and
 * reports in marked lines on its standard output, from which the parent works out the file that a
 * process died or hung on. MoznaZaladowacModul has the program's own libraries judged before it
 * looks at a module. New verdicts stay in memory until the registry's saving functions write them
 * out.
 */
#include "formdoc/program/proba_modulow.h"

#include "arvlib/core/string_list_ex.h"
#include "contract/modul.h"
#include "contract/wejscia_pol.h"
#include "formdoc/modul/modul_formularza.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/rejestr_modulow.h"
#include "formdoc/program/wywiad_modulu.h"
#include "platform/library.h"
#include "platform/message_box.h"
#include "wzory/wzory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// What the probing process writes, one line each: that it runs, and of file n that it begins and how it ended.
constexpr char znacznikProby[] = "VEXA-PROBA ";
constexpr char poczatekProby = '!';
constexpr char badanie = '?';
constexpr char zdrowy = '+';
constexpr char nieladowalny = '-';

constexpr char ocenaZdrowa[] = "1";
constexpr char ocenaUszkodzona[] = "0";

/// How long a probe may take over one file before it counts as hung, in milliseconds; loading a library under
/// a memory checker takes seconds.
constexpr int czasProbyDomyslny = 20000;
int czasProby = czasProbyDomyslny;

/// While the person waits, the splash is kept painted.
constexpr int krokCzekania = 100;

// A negative number is left out, as in the opening line "VEXA-PROBA !"; file 3 begins with
// "VEXA-PROBA ?3".
void Napisz(char znak, qsizetype numer = -1) {
    std::printf("%s%c%s\n", znacznikProby, znak, numer < 0 ? "" : QByteArray::number(numer).constData());
    // Output to a pipe is buffered, and a process that dies would take the unsent line with it.
    // The parent could then not tell which file was being probed.
    std::fflush(stdout);
}

/// Of the probing process: loads the file, asks it what the scan asks, and unloads it.
bool SprawdzPlik(const QString& sciezka) {
    const platform::Library biblioteka(sciezka);
    if (!biblioteka)
        return false;
    // The first export found decides the kind of library. One with none of these exports passes on
    // loading alone.
    if (auto* transParam = biblioteka.Find<tTransParam>("TransParam")) {
        tRProg wpis;
        WypytajModulProgramu(transParam, wpis);
    } else if (auto* dajParamF = biblioteka.Find<tDajParamF>("DajParamF")) {
        const TModulFormularza modul(dajParamF);
        trNazw wpis;
        // Without an interface text the file is no form module, and the scan asks it nothing more
        // either.
        if (!modul.TekstInterfejsu().isNull())
            WypytajModulFormularza(modul, true, wpis);
    } else if (auto* wersja = biblioteka.Find<tWersja>("Wersja")) {
        wersja();
    } else if (auto* oblicz = biblioteka.Find<decltype(OBLICZWZOR3)>("ObliczWzor3")) {
        const QString wzor = "2+2";
        oblicz(&wzor);
    }
    return true;
}

/// The verdicts of one or more probing processes over the files. Each process goes on past the files that
/// the one before has done, and past the one that it died or hung on.
class TProba {
public:
    // The list is kept by reference and must outlive this object. If file 2 of five kills the
    // first process, Uruchom answers 3 and a second process gets files 3 and 4.
    explicit TProba(const QStringList& sciezki) : sciezki_(sciezki), stany_(sciezki.size(), tStanPliku::Niesprawdzony) {
        for (qsizetype od = 0; od < sciezki_.size();) {
            const qsizetype dalej = Uruchom(od);
            // No progress means that another process would fare no better. The files left over
            // stay Niesprawdzony.
            if (dalej == od)
                break;
            od = dalej;
        }
    }

    const std::vector<tStanPliku>& Stany() const { return stany_; }

private:
    /// Answers the first file that this process left to the next one.
    qsizetype Uruchom(qsizetype od) {
        QProcess proces;
        // The child's error output goes straight to the program's own, which leaves only standard
        // output to be read here.
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start(PlikWKataloguProgramu(plikProgramu), QStringList{parametrProby} + sciezki_.mid(od));
        if (!proces.waitForStarted())
            return od;

        bool ruszyl = false;
        qsizetype badany = -1;
        qsizetype dalej = od;
        // The program's own start is no part of a file's time.
        QDeadlineTimer termin(std::max(czasProby, czasProbyDomyslny));
        for (;;) {
            // Lines are read before the state is checked, so what a process wrote just before its
            // end still counts.
            while (proces.canReadLine()) {
                const QByteArray linia = proces.readLine().trimmed();
                // Whatever a probed library prints itself is passed over. The marker has 11
                // characters, so the sign stands at index 11 and the number starts at 12.
                if (!linia.startsWith(znacznikProby) || linia.size() <= qsizetype(sizeof znacznikProby) - 1)
                    continue;
                const char znak = linia.at(sizeof znacznikProby - 1);
                bool liczba = false;
                // The child counts from 0 within its own part of the list: its file 1, when `od`
                // is 3, is file 4 here.
                const qsizetype numer = od + linia.sliced(sizeof znacznikProby).toLongLong(&liczba);
                // Each marked line starts the time anew, so the limit holds for one file and not
                // for the whole list.
                termin.setRemainingTime(czasProby);
                if (znak == poczatekProby) {
                    ruszyl = true;
                } else if (liczba && numer >= dalej && numer < sciezki_.size()) {
                    if (znak == badanie) {
                        // Stays set until a closing line comes; still being set at the end is the
                        // sign of a crash or a hang.
                        badany = numer;
                    } else {
                        stany_[numer] = znak == zdrowy ? tStanPliku::Zdrowy : tStanPliku::Nieladowalny;
                        badany = -1;
                        dalej = numer + 1;
                    }
                }
            }
            if (proces.state() == QProcess::NotRunning)
                break;
            if (!JestParametrWywolania(parametrSerwera))
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // Time counts as up only when nothing new has arrived either. After the kill the loop
            // goes round once more for the remaining lines.
            if (!proces.waitForReadyRead(krokCzekania) && termin.hasExpired() &&
                proces.state() != QProcess::NotRunning) {
                proces.kill();
                proces.waitForFinished();
            }
        }
        // The process never got as far as its opening line, so no file is to blame and none gets a
        // verdict.
        if (!ruszyl)
            return od;
        if (badany >= 0) {
            stany_[badany] = tStanPliku::Uszkodzony;
            // The next process starts behind the damaged file, or it would die on it again.
            return badany + 1;
        }
        return dalej;
    }

    const QStringList& sciezki_;
    std::vector<tStanPliku> stany_;
};

QString Nazwa(const QString& sciezka) {
    return QFileInfo(sciezka).fileName();
}

// Has the form of the last two fields of a registry line, so that it can be compared with them as
// one text.
QString RozmiarICzas(const QString& sciezka) {
    const QFileInfo plik(sciezka);
    return QString::number(plik.size()) + '~' + QString::number(plik.lastModified().toMSecsSinceEpoch());
}

} // namespace

std::vector<tOcenaPliku> OcenPliki(const QStringList& sciezki, bool wedlugCzasu) {
    tStringListEx& tresci = RejestrModulow().Tresci;
    std::vector<tOcenaPliku> oceny(sciezki.size());
    QStringList doProby;
    std::vector<size_t> numeryProb;
    QStringList klucze;
    for (size_t i = 0; i < oceny.size(); ++i) {
        const QString& sciezka = sciezki[static_cast<qsizetype>(i)];
        const int wpis = tresci.IndexOfName(Nazwa(sciezka));
        // key~verdict~size~time
        const QStringList znane = wpis < 0 ? QStringList() : WartoscLinii(tresci[wpis]).split('~');
        const QString rozmiarICzas = RozmiarICzas(sciezka);
        // A matching size and time let the stored key stand in for reading the file. Otherwise the
        // key is made afresh, and a difference from the stored one sends the file to a probe.
        const QString klucz =
            wedlugCzasu && znane.mid(2).join('~') == rozmiarICzas ? znane.value(0) : platform::ContentKey(sciezka);
        klucze << klucz + '~' + rozmiarICzas;
        if (klucz.isEmpty()) {
            // Without a key there is nothing to file a verdict under, so the file is not probed.
            oceny[i].Stan = tStanPliku::Nieladowalny;
        } else if (znane.value(0) == klucz && znane.size() >= 2) {
            oceny[i].Stan = znane[1] == ocenaZdrowa ? tStanPliku::Zdrowy : tStanPliku::Uszkodzony;
            // The same bytes with another time, as a copy leaves them: taken by that time from now on.
            if (znane.mid(2).join('~') != rozmiarICzas)
                tresci[wpis] = Nazwa(sciezka) + '=' + klucz + '~' + znane[1] + '~' + rozmiarICzas;
        } else {
            doProby << sciezka;
            // Remembers the place in `sciezki`: if only files 1 and 4 need a probe, verdict 1 of
            // the probe belongs to file 4.
            numeryProb.push_back(i);
        }
    }
    if (doProby.isEmpty())
        return oceny;

    // One object takes all the files, so a run without crashes costs a single extra process.
    const TProba proba(doProby);
    for (size_t n = 0; n < numeryProb.size(); ++n) {
        const size_t i = numeryProb[n];
        const tStanPliku stan = proba.Stany()[n];
        oceny[i] = {stan, true};
        // Only these two verdicts are kept. A file that would not load, or that no probe reached,
        // is tried again next time.
        if (stan != tStanPliku::Zdrowy && stan != tStanPliku::Uszkodzony)
            continue;
        const QString nazwa = Nazwa(sciezki[static_cast<qsizetype>(i)]);
        const QStringList pola = klucze[static_cast<qsizetype>(i)].split('~');
        // Gives a line such as F_PIT36.F_I=key~1~size~time, with the size and time taken before
        // the probe ran.
        const QString linia = nazwa + '=' + pola.value(0) + '~' +
                              (stan == tStanPliku::Zdrowy ? ocenaZdrowa : ocenaUszkodzona) + '~' +
                              pola.mid(1).join('~');
        if (const int wpis = tresci.IndexOfName(nazwa); wpis >= 0)
            tresci[wpis] = linia;
        else
            tresci << linia;
    }
    return oceny;
}

QString OpisUszkodzonegoModulu(const QString& sciezka) {
    return QString("Nie można załadować modułu %1: plik jest uszkodzony. Program działa bez niego.").arg(sciezka);
}

bool BibliotekiProgramuZdrowe() {
    // The start went by the libraries' times.
    std::optional<bool>& zdrowe = RejestrModulow().BibliotekiZdrowe;
    // The answer holds until the registry is cleared, so later modules don't cause the libraries
    // to be read again.
    if (!zdrowe) {
        const QStringList tresci = RejestrModulow().Tresci;
        zdrowe = SprawdzBibliotekiProgramu(false);
        // The INI file is written only when the check changed a line.
        if (RejestrModulow().Tresci != tresci)
            ZapiszTresciModulow();
    }
    return *zdrowe;
}

bool MoznaZaladowacModul(const QString& sciezka) {
    if (!BibliotekiProgramuZdrowe())
        return false;
    const tOcenaPliku ocena = OcenPliki({sciezka}).front();
    // A new verdict is saved before the message, so it is already on record while the person
    // reads.
    if (ocena.Nowa)
        ZapiszTresciModulow();
    // Files that would not load or were not probed may go on: the real load then reports its own
    // error.
    if (ocena.Stan != tStanPliku::Uszkodzony)
        return true;
    if (ocena.Nowa)
        platform::ShowMessage({OpisUszkodzonegoModulu(sciezka), platform::MessageKind::Warning});
    return false;
}

bool SprawdzBibliotekiProgramu(bool wedlugCzasu) {
    struct tBiblioteka {
        const char* Plik;
        bool Niezbedna;
    };
    static constexpr tBiblioteka biblioteki[] = {{"FORMKIT4.DLL", true}, {"WZORY.DLL", true}, {"CALCDED1.DLL", false}};
    QStringList sciezki;
    std::vector<bool> niezbedne;
    for (const auto& [plik, niezbedna] : biblioteki) {
        // A library that is not there is left out and does not count as damaged.
        if (const QString sciezka = PlikWKataloguProgramu(plik); QFileInfo(sciezka).isFile()) {
            sciezki << sciezka;
            niezbedne.push_back(niezbedna);
        }
    }
    bool mozna = true;
    const std::vector<tOcenaPliku> oceny = OcenPliki(sciezki, wedlugCzasu);
    for (size_t i = 0; i < oceny.size(); ++i) {
        if (oceny[i].Stan != tStanPliku::Uszkodzony)
            continue;
        const QString& sciezka = sciezki[static_cast<qsizetype>(i)];
        platform::RefuseLibrary(sciezka);
        // Damage to WZORY.DLL makes the answer false; damage to CALCDED1.DLL alone leaves it true.
        mozna = mozna && !niezbedne[i];
        QStringList& nazwane = RejestrModulow().NazwaneBiblioteki;
        // The check can run twice in one start, by time and then by content, and the second run
        // must not repeat the message.
        if (nazwane.contains(sciezka))
            continue;
        nazwane << sciezka;
        const QString skutek = niezbedne[i] ? "Program nie może bez niego działać."
                                            : "Program działa bez kalkulatora odliczeń rehabilitacyjnych.";
        platform::ShowMessage(
            {QString("Plik %1 jest uszkodzony. %2\nZainstaluj program ponownie.").arg(sciezka, skutek),
             platform::MessageKind::Error});
    }
    return mozna;
}

int SprawdzPlikiWTymProcesie(const QStringList& sciezki) {
    // Code of a module that fails at these questions may already have spoilt memory that the program would go on
    // with: the file is ended on as one that killed the process.
    platform::SetMessageHandler([](const platform::Message& komunikat) {
        qWarning("%s", qUtf8Printable(komunikat.Text));
        // Ending here leaves the file's "?" line without a closing one, which the parent reads as
        // Uszkodzony.
        if (komunikat.Text.startsWith(QString(bladWModule)))
            std::_Exit(EXIT_FAILURE);
        // Nobody can answer a window in this process, and waiting for one would look like a hang.
        return platform::DismissingAnswer(komunikat.Buttons);
    });
    Napisz(poczatekProby);
    for (qsizetype numer = 0; numer < sciezki.size(); ++numer) {
        // Must come before the load, since the load itself may end the process.
        Napisz(badanie, numer);
        Napisz(SprawdzPlik(sciezki[numer]) ? zdrowy : nieladowalny, numer);
    }
    return 0;
}

void UstawCzasProby(int milisekundy) {
    // Negative values also give the usual time. A shorter setting does not cut the time allowed
    // for the process to start.
    czasProby = milisekundy > 0 ? milisekundy : czasProbyDomyslny;
}
