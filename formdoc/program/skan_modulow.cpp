#include "formdoc/program/skan_modulow.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/teksty.h"
#include "formdoc/modul/modul_formularza.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/pliki.h"
#include "formdoc/program/pliki_modulow.h"
#include "formdoc/program/proba_modulow.h"
#include "formdoc/program/rejestr_modulow.h"
#include "formdoc/program/wywiad_modulu.h"
#include "platform/library.h"
#include "platform/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

/// More new or changed files than this are worth a word on the splash.
constexpr size_t wieleZmian = 10;

QString LiniaPliku(const tPlikModulu& plik) {
    return QString::number(plik.Czas);
}

QString OpisBleduModulu(const QString& sciezka, platform::LoadError blad) {
    const QString powod =
        blad == platform::LoadError::AccessDenied ? "brak dostępu do pliku" : "plik jest niepełny lub uszkodzony";
    return QString("Nie można załadować modułu %1 (błąd nr.%2): %3. Program działa bez niego.")
        .arg(sciezka)
        .arg(static_cast<int>(blad))
        .arg(powod);
}

template <class Modul>
Modul* WpisPliku(std::vector<Modul>& moduly, const QString& plik) {
    const auto wpis = std::ranges::find_if(moduly, [&](const Modul& modul) { return TaSamaNazwa(modul.Plik, plik); });
    return wpis == moduly.end() ? nullptr : &*wpis;
}

/// Matches the registry with the files and asks those that it does not know as they are now.
class TSkan {
public:
    TSkan();

    void DopasujWpisy();
    /// Empty when there is little to do.
    QString Zapowiedz() const;
    /// Answers whether the registry learned anything.
    bool ZbadajPliki();

private:
    enum class tStan { Nowy, Zmieniony, BezZmian };
    struct tPlik : tPlikModulu {
        tStan Stan = tStan::Nowy;
    };

    tPlik* Znajdz(const QString& nazwa);
    tPlik* PlikWpisu(const trNazw& modul);
    tPlik* PlikWpisu(const tRProg& modul) { return Znajdz(modul.Plik); }
    template <class Modul>
    void Dopasuj(std::vector<Modul>& moduly);

    bool ZbadajPlik(const tPlik& plik);
    void ZarejestrujProgram(tTransParam* transParam, const tPlik& plik);
    trNazw* ZarejestrujFormularz(const TModulFormularza& wejscia, const tPlik& plik);

    tRejestrModulow& rejestr_ = RejestrModulow();
    std::vector<tPlik> pliki_;
    bool czekaAktualizacja_ = false;
    size_t zmienione_ = 0;
    /// Those passed over that are still there as they were, and those passed over now.
    tStringListEx pominiete_;
};

TSkan::TSkan() {
    for (const tPlikModulu& plik : ListaPlikowModulow()) {
        pliki_.push_back({plik});
        // A program module keeps a name of this form for good.
        if (JestPlikiemAktualizacji(plik.Nazwa) && !WpisPliku(rejestr_.ModulyProgramow, plik.Nazwa))
            czekaAktualizacja_ = true;
    }
}

TSkan::tPlik* TSkan::Znajdz(const QString& nazwa) {
    const auto plik = std::ranges::find_if(pliki_, [&](const tPlik& p) { return TaSamaNazwa(p.Nazwa, nazwa); });
    return plik == pliki_.end() ? nullptr : &*plik;
}

/// A module that is there only as an update file is installed on the way.
TSkan::tPlik* TSkan::PlikWpisu(const trNazw& modul) {
    const bool podNazwaAktualizacji = JestPlikiemAktualizacji(modul.Plik);
    const QString nazwa = podNazwaAktualizacji ? DrugaNazwaPlikuModulu(modul.Plik) : modul.Plik;
    if (tPlik* plik = Znajdz(nazwa))
        return plik;
    tPlik* aktualizacja = podNazwaAktualizacji || czekaAktualizacja_ ? Znajdz(DrugaNazwaPlikuModulu(nazwa)) : nullptr;
    if (aktualizacja)
        aktualizacja->Nazwa = ZainstalujAktualizacje(aktualizacja->Nazwa);
    return aktualizacja;
}

template <class Modul>
void TSkan::Dopasuj(std::vector<Modul>& moduly) {
    for (Modul& modul : std::exchange(moduly, {})) {
        tPlik* plik = PlikWpisu(modul);
        if (plik && plik->Stan != tStan::Nowy)
            continue; // an earlier entry has this file
        modul.Flagi.setFlag(tFlagaModulu::BrakPliku, !plik);
        if (plik) {
            plik->Stan = plik->Czas == modul.CzasPliku ? tStan::BezZmian : tStan::Zmieniony;
            zmienione_ += plik->Stan == tStan::Zmieniony;
            modul.Plik = plik->Nazwa;
            modul.CzasPliku = plik->Czas;
        }
        moduly.push_back(modul);
    }
}

void TSkan::DopasujWpisy() {
    Dopasuj(rejestr_.ModulyFormularzy);
    Dopasuj(rejestr_.ModulyProgramow);
    // A file once passed over is not asked again until it changes.
    for (tPlik& plik : pliki_) {
        const int wpis = rejestr_.PominietePliki.IndexOfName(plik.Nazwa);
        if (plik.Stan == tStan::Nowy && wpis >= 0 && WartoscLinii(rejestr_.PominietePliki[wpis]) == LiniaPliku(plik)) {
            plik.Stan = tStan::BezZmian;
            pominiete_ << rejestr_.PominietePliki[wpis];
        }
    }
}

QString TSkan::Zapowiedz() const {
    const size_t zarejestrowane = rejestr_.ModulyFormularzy.size() + rejestr_.ModulyProgramow.size();
    if (zarejestrowane == zmienione_ || rejestr_.ModulyFormularzy.empty())
        return "Pierwsze uruchomienie";
    if (zmienione_ > wieleZmian || pliki_.size() > zarejestrowane + wieleZmian)
        return "Trwa aktualizacja.";
    return {};
}

bool TSkan::ZbadajPliki() {
    // A changed module keeps its entry and its new time even when it cannot be asked.
    bool zmiana = zmienione_ > 0;
    std::vector<const tPlik*> badane;
    QStringList sciezki;
    for (const tPlik& plik : pliki_) {
        if (plik.Stan != tStan::BezZmian) {
            badane.push_back(&plik);
            sciezki << PlikWKataloguProgramu(plik.Nazwa);
        }
    }
    const std::vector<tOcenaPliku> oceny = OcenPliki(sciezki);
    for (size_t i = 0; i < badane.size(); ++i) {
        const tPlik& plik = *badane[i];
        if (!JestParametrWywolania(parametrSerwera))
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const bool uszkodzony = oceny[i].Stan == tStanPliku::Uszkodzony;
        if (uszkodzony && oceny[i].Nowa)
            platform::ShowMessage(
                {OpisUszkodzonegoModulu(sciezki[static_cast<qsizetype>(i)]), platform::MessageKind::Warning});
        if (!uszkodzony && ZbadajPlik(plik))
            zmiana = true;
        else if (plik.Stan == tStan::Nowy)
            pominiete_ << plik.Nazwa + '=' + LiniaPliku(plik);
    }
    if (pominiete_ != rejestr_.PominietePliki) {
        rejestr_.PominietePliki = pominiete_;
        zmiana = true;
    }
    return zmiana;
}

bool TSkan::ZbadajPlik(const tPlik& plik) {
    trNazw* formularz = nullptr;
    {
        const QString sciezka = PlikWKataloguProgramu(plik.Nazwa);
        const platform::Library biblioteka(sciezka);
        if (!biblioteka) {
            platform::ShowMessage({OpisBleduModulu(sciezka, biblioteka.Error()), platform::MessageKind::Warning});
            return false;
        }
        if (auto* transParam = biblioteka.Find<tTransParam>("TransParam")) {
            ZarejestrujProgram(transParam, plik);
            return true;
        }
        formularz = ZarejestrujFormularz(TModulFormularza(biblioteka.Find<tDajParamF>("DajParamF")), plik);
    }
    if (formularz && JestPlikiemAktualizacji(plik.Nazwa))
        formularz->Plik = ZainstalujAktualizacje(plik.Nazwa);
    return formularz != nullptr;
}

void TSkan::ZarejestrujProgram(tTransParam* transParam, const tPlik& plik) {
    tRProg* znany = WpisPliku(rejestr_.ModulyProgramow, plik.Nazwa);
    tRProg& modul = znany ? *znany : rejestr_.ModulyProgramow.emplace_back();
    WypytajModulProgramu(transParam, modul);
    modul.Plik = plik.Nazwa;
    modul.CzasPliku = plik.Czas;

    if (!znany && rejestr_.ModulySprawdzone.IndexOfName(modul.Nazwa) < 0)
        rejestr_.ModulySprawdzone << modul.Nazwa + "=1";
}

trNazw* TSkan::ZarejestrujFormularz(const TModulFormularza& wejscia, const tPlik& plik) {
    if (wejscia.TekstInterfejsu().isNull())
        return nullptr;
    trNazw* znany = WpisPliku(rejestr_.ModulyFormularzy, plik.Nazwa);
    trNazw& modul = znany ? *znany : rejestr_.ModulyFormularzy.emplace_back();
    ZapiszAliasy(modul, WypytajModulFormularza(wejscia, !znany, modul));
    modul.Plik = plik.Nazwa;
    modul.CzasPliku = plik.Czas;
    return &modul;
}

} // namespace

bool SkanujModuly(const std::function<void(const QString& tekst)>& zapowiedz) {
    UsunPlik(KatalogDanych() + "plikirar.txt");
    // Held open, so that the aliases of all modules and the registry reach the disk in one write.
    const TIniFile ini(PlikIniProgramu());
    WczytajRejestrModulow();
    const tStringListEx tresci = RejestrModulow().Tresci;
    // Every module needs them, so they go first. Reading them whole waits for the first module to be loaded.
    if (!SprawdzBibliotekiProgramu(true)) {
        ZapiszTresciModulow();
        return false;
    }

    TSkan skan;
    skan.DopasujWpisy();
    if (const QString tekst = skan.Zapowiedz(); zapowiedz && !tekst.isEmpty())
        zapowiedz(tekst);
    const bool zmiana = skan.ZbadajPliki();
    // The verdicts on files that are gone.
    RejestrModulow().Tresci.removeIf(
        [](const QString& linia) { return !QFileInfo(PlikWKataloguProgramu(NazwaLinii(linia))).isFile(); });
    if (zmiana || RejestrModulow().Tresci != tresci)
        ZapiszRejestrModulow();
    return true;
}
