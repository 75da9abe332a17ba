#pragma once

#include "modules/runtime/dostep/wejscia.h"
#include "modules/runtime/dostep/zapis_odczytow.h"

#include <QList>
#include <QScopedValueRollback>
#include <QStringList>

#include <optional>
#include <span>
#include <type_traits>
#include <vector>

struct tZakres {
    int Od = 0;
    int Do = 0;

    constexpr bool Zawiera(int pole) const { return Od <= pole && pole <= Do; }
};

struct tKomunikat {
    QString Tekst;
    quint16 Pole = 0;
    tRodzajKomunikatu Rodzaj{};
};

/// What the program is to do once it has stored the field's result.
struct tZlecenie {
    tDzialanie Dzialanie{};
    tZakres Zakres;
};

/// Another form, as a document sees it.
struct tStanCzlonka {
    QString Alias;
    bool Obecny = false;   ///< it is open in the document's set
    bool Wlaczony = false; ///< and it is not being detached
};

/// The forms that a module watches, and what it last learnt of them.
struct tOstatniPrzeglad {
    QStringList Aliasy;
    std::optional<tMetodaDostepu> Dokument;
    QList<tStanCzlonka> Czlonkowie;
};

/// The fields of one document for the time of one request or one field procedure. All that a request finds out or
/// reports stays in here, so requests may nest, also for two documents of one form.
class tPolaFormul {
public:
    /// Over the handle of an access descriptor; without one, every field is empty.
    explicit tPolaFormul(platform::Handle dane);
    Q_DISABLE_COPY_MOVE(tPolaFormul)

    tKontekstPol Kontekst;
    std::vector<tKomunikat> Komunikaty;
    std::vector<tZlecenie> Zlecenia;
    /// While the rules are surveyed: every read goes here instead of to a document, and no result is stored.
    tZapisOdczytow* Zapis = nullptr;

    /// Takes over the last survey of the set, which is first made anew if it was of another document.
    void SprawdzDokument(tOstatniPrzeglad& ostatni);
    /// From that survey; a form that is not watched is asked about now.
    tStanCzlonka Czlonek(const QString& alias);

    QString NrPolaTx(int pole) { return wejscia_.NrPolaTx(Kontekst, pole); }
    bool SearchPole(int pole, int& indeks) { return wejscia_.SearchPole(Kontekst, pole, indeks); }
    QString GetTekst(int pole) {
        return Zapis ? Zapisz(pole).Tekst(Kontekst.Alias, pole) : wejscia_.GetTekst(Kontekst, pole);
    }
    Real GetKwota(int pole) {
        return Zapis ? Zapisz(pole).Kwota(Kontekst.Alias, pole) : wejscia_.GetKwota(Kontekst, pole);
    }
    int GetNumer(int pole) {
        return Zapis ? Zapisz(pole).Numer(Kontekst.Alias, pole) : wejscia_.GetNumer(Kontekst, pole);
    }
    bool GetTak(int pole, std::span<const int> kratki) {
        return Zapis ? Zapisz(pole).Tak(Kontekst.Alias, pole, kratki) : wejscia_.GetTak(Kontekst, pole, kratki);
    }
    QDate GetData(int pole) {
        return Zapis ? Zapisz(pole).Data(Kontekst.Alias, pole) : wejscia_.GetData(Kontekst, pole);
    }
    int GetData_(int pole, tCzescDaty czesc);
    Real SumaKwot(std::span<const int> pola);

    // The same reads of another member of the set; with an empty alias, of the document itself.
    QString GetTekstZ(const QString& alias, int pole) { return Z(alias, &tPolaFormul::GetTekst, pole); }
    Real GetKwotaZ(const QString& alias, int pole) { return Z(alias, &tPolaFormul::GetKwota, pole); }
    int GetNumerZ(const QString& alias, int pole) { return Z(alias, &tPolaFormul::GetNumer, pole); }
    bool GetTakZ(const QString& alias, int pole, std::span<const int> kratki) {
        return Z(alias, &tPolaFormul::GetTak, pole, kratki);
    }
    QDate GetDataZ(const QString& alias, int pole) { return Z(alias, &tPolaFormul::GetData, pole); }
    Real SumaKwotZ(const QString& alias, std::span<const int> pola) { return Z(alias, &tPolaFormul::SumaKwot, pola); }
    QString TekstyPol(const QString& alias, std::span<const int> pola, const QString& separator);

    void SetTekst(int pole, const QString& tekst) {
        if (!Zapis)
            wejscia_.SetTekst(Kontekst, pole, tekst);
    }
    void SetKwota(int pole, Real kwota) {
        if (!Zapis)
            wejscia_.SetKwota(Kontekst, pole, kwota);
    }

    void SetWynikKwota(tTrybKwoty tryb, Real kwota) {
        if (!Zapis)
            wejscia_.SetWynikKwota(Kontekst, tryb, kwota);
    }
    void SetWynikProcent(tTrybKwoty tryb, Real procent) {
        if (!Zapis)
            wejscia_.SetWynikProcent(Kontekst, tryb, procent);
    }
    /// Also has the program drop the field's formula.
    void SetWynikTekst(const QString& tekst);
    void SetWynikTak(const tKratki& kratki) {
        if (!Zapis)
            wejscia_.SetWynikTak(Kontekst, kratki);
    }
    void SetWynikNumer(int numer) {
        if (!Zapis)
            wejscia_.SetWynikNumer(Kontekst, numer);
    }
    void SetWynikData(QDate data) {
        if (!Zapis)
            wejscia_.SetWynikData(Kontekst, data);
    }

    Real Zaokraglij(Real kwota) const { return wejscia_.Zaokraglij ? wejscia_.Zaokraglij(Kontekst, kwota) : kwota; }
    QString KwotaNaTekst(Real kwota) const { return wejscia_.KwotaNaTekst(Kontekst, kwota); }
    Real OblPodDoch(int rok, Real podstawa) { return wejscia_.OblPodDoch(Kontekst, podstawa, rok); }
    /// Where the first bracket of the year's tax scale ends; 0 without such a scale.
    Real PierwszyProg(int rok) const;

    int PoleNaIndeksie(int indeks) const;
    bool CzyZalacznik(const QString& alias) { return ZapytajOAlias(tPolecenieDostepu::JestZalacznik, alias); }
    bool CzyWlasnyAlias(const QString& alias) { return ZapytajOAlias(tPolecenieDostepu::WlasnyAlias, alias); }
    tStanyDokumentu StanDokumentu() const;

    /// Makes the field the one being calculated, with nothing left over from the one before.
    /// False when it has no type: it is a text, a field of boxes or no field at all.
    bool WybierzPole(int pole);
    /// Reads the value at an index by the type of the field being calculated, only to report it if unreadable.
    void OdczytajWgTypu(int indeks);

    /// About the field being calculated.
    void Komunikat(tRodzajKomunikatu rodzaj, const QString& tekst);
    /// Moves the last message to another field.
    void UstawPoleKomunikatu(int pole);
    /// Has the program recalculate these fields next.
    void DodajDzialanie(tZakres zakres) { Zlec({tDzialanie::PrzeliczZakres, zakres}); }
    void UstawZnacznik() { Kontekst.OstatniePole = true; }

private:
    tZapisOdczytow& Zapisz(int pole) {
        Zapis->Odczyt(Kontekst.Alias, pole);
        return *Zapis;
    }
    static void DodajKomunikat(tKontekstPol& kontekst, tRodzajKomunikatu rodzaj, const QString& tekst);

    template <class Odczyt, class... Argumenty>
    std::invoke_result_t<Odczyt, tPolaFormul*, Argumenty...> Z(const QString& alias, Odczyt odczyt,
                                                               Argumenty... argumenty) {
        const QScopedValueRollback zFormularza(Kontekst.Alias, alias.isEmpty() ? nullptr : &alias);
        return (this->*odczyt)(argumenty...);
    }

    bool ZapytajOAlias(tPolecenieDostepu polecenie, const QString& alias);
    QList<tStanCzlonka> PrzegladDokumentu(const QStringList& aliasy);
    tStanCzlonka ZbadajCzlonka(const QString& alias);
    void Zlec(tZlecenie zlecenie);

    const tWejsciaPol& wejscia_ = Wejscia();
    QList<tStanCzlonka> czlonkowie_;
};

/// An amount written with the separators of the forms; 0 when the text is none.
Real TekstNaKwote(const QString& tekst);
