/*
 * Gives the rules of a form their view of one document. Reads and results pass through the shared
 * entry points together with Kontekst, which carries the current field, the alias being read and
 * the flags of the calculation. Messages and orders for the program gather in Komunikaty and
 * Zlecenia. While Zapis is set, field reads are recorded there and results are dropped.
 * WybierzPole has to come before a field's messages, as they are filed under Kontekst.Pole.
 */
#include "modules/runtime/dostep/pola_formul.h"

#include "platform/global_memory.h"

#include <array>

namespace {

/// A document ticks this box of its field 0 for as long as it takes part in its set.
constexpr std::array kratkaWlaczenia{1};

} // namespace

tPolaFormul::tPolaFormul(platform::Handle dane) {
    // A copy: the program frees its descriptor as soon as a value changes.
    if (const auto* deskryptor = platform::BlockRecord<tDeskryptorDostepu>(dane))
        Kontekst.Dostep = *deskryptor;
    // The callback finds its way back through this address, so the object has to stay where it is;
    // the class forbids copying and moving.
    Kontekst.Wlasciciel = this;
    Kontekst.DodajKomunikat = DodajKomunikat;
    // A second text is only how a value is drawn; it may be padded, split or empty.
    Kontekst.BezTekstuDodatkowego = true;
}

// An unset Dokument differs from every method, so the first call makes the survey. The list is
// then copied, so a nested request that replaces the survey leaves this one's members as they
// were.
void tPolaFormul::SprawdzDokument(tOstatniPrzeglad& ostatni) {
    if (ostatni.Dokument != Kontekst.Dostep.Metoda) {
        ostatni.Czlonkowie = PrzegladDokumentu(ostatni.Aliasy);
        ostatni.Dokument = Kontekst.Dostep.Metoda;
    }
    czlonkowie_ = ostatni.Czlonkowie;
}

QList<tStanCzlonka> tPolaFormul::PrzegladDokumentu(const QStringList& aliasy) {
    QList<tStanCzlonka> czlonkowie;
    czlonkowie.reserve(aliasy.size());
    for (const QString& alias : aliasy)
        czlonkowie << ZbadajCzlonka(alias);
    return czlonkowie;
}

tStanCzlonka tPolaFormul::ZbadajCzlonka(const QString& alias) {
    const bool obecny = CzyZalacznik(alias);
    // The box is read only in a form that is open; otherwise Wlaczony is false without a read.
    return {alias, obecny, obecny && GetTakZ(alias, 0, kratkaWlaczenia)};
}

tStanCzlonka tPolaFormul::Czlonek(const QString& alias) {
    if (Zapis)
        return Zapis->Czlonek(alias);
    for (const tStanCzlonka& czlonek : std::as_const(czlonkowie_)) {
        if (czlonek.Alias == alias)
            return czlonek;
    }
    return ZbadajCzlonka(alias);
}

Real tPolaFormul::SumaKwot(std::span<const int> pola) {
    Real suma = 0;
    for (const int pole : pola)
        suma += GetKwota(pole);
    return suma;
}

// Empty texts keep their separators: "a", "" and "b" joined by "-" give "a--b".
QString tPolaFormul::TekstyPol(const QString& alias, std::span<const int> pola, const QString& separator) {
    QStringList teksty;
    for (const int pole : pola)
        teksty << GetTekstZ(alias, pole);
    return teksty.join(separator);
}

int tPolaFormul::GetData_(int pole, tCzescDaty czesc) {
    if (!Zapis)
        return wejscia_.GetData_(Kontekst, pole, czesc);
    const QDate data = GetData(pole);
    switch (czesc) {
    case tCzescDaty::Rok: return data.year();
    case tCzescDaty::Miesiac: return data.month();
    case tCzescDaty::Dzien: return data.day();
    }
    return 0;
}

void tPolaFormul::SetWynikTekst(const QString& tekst) {
    // Without this return, a survey would leave behind an order to drop the formula.
    if (Zapis)
        return;
    Zlec({tDzialanie::UsunWzor});
    wejscia_.SetWynikTekst(Kontekst, tekst);
}

// For 2000 it looks for the key doKwoty_1_2000, ignoring case and surrounding blanks; the first
// such line wins.
Real tPolaFormul::PierwszyProg(int rok) const {
    const QString klucz = "doKwoty_1_" + QString::number(rok);
    for (const QString& linia : platform::BlockText(Kontekst.SkalaPodatkowa).split(u'\n')) {
        if (linia.section(u'=', 0, 0).trimmed().compare(klucz, Qt::CaseInsensitive) == 0)
            return TekstNaKwote(linia.section(u'=', 1).trimmed());
    }
    return 0;
}

int tPolaFormul::PoleNaIndeksie(int indeks) const {
    return MlodszeSlowo(Kontekst.Zapytaj(tPolecenieDostepu::PoleNaIndeksie, indeks));
}

bool tPolaFormul::ZapytajOAlias(tPolecenieDostepu polecenie, const QString& alias) {
    const QScopedValueRollback oAlias(Kontekst.Alias, &alias);
    return Kontekst.Zapytaj(polecenie, 0) != 0;
}

tStanyDokumentu tPolaFormul::StanDokumentu() const {
    return tStanyDokumentu::fromInt(Bajt(Kontekst.Zapytaj(tPolecenieDostepu::StanDokumentu, 0), 0));
}

// Messages and orders already gathered are kept. Pole is set even when no type is found.
bool tPolaFormul::WybierzPole(int pole) {
    Kontekst.Format = {};
    Kontekst.PusteZero = Kontekst.CicheOdczyty = Kontekst.BezNiezgodnosci = false;
    Kontekst.JestWynik = Kontekst.BylaNiezgodnosc = false;
    Kontekst.TekstWyniku.reset();

    quint16 strona = 0;
    const bool maTyp = wejscia_.SzukajTypPola(Kontekst, pole, nullptr, strona);
    Kontekst.Pole = pole;
    return maTyp;
}

// While the flag is on, the getters take their argument for an index, so it must be off again
// before the next read by field number.
void tPolaFormul::OdczytajWgTypu(int indeks) {
    const tTypPola typ = Kontekst.Format.Typ;
    Kontekst.WedlugIndeksow = true;
    if (JestKwota(typ))
        GetKwota(indeks);
    else if (typ == tTypPola::Numer)
        GetNumer(indeks);
    else if (typ == tTypPola::Data)
        GetData(indeks);
    Kontekst.WedlugIndeksow = false;
}

void tPolaFormul::DodajKomunikat(tKontekstPol& kontekst, tRodzajKomunikatu rodzaj, const QString& tekst) {
    static_cast<tPolaFormul*>(kontekst.Wlasciciel)->Komunikat(rodzaj, tekst);
}

void tPolaFormul::Komunikat(tRodzajKomunikatu rodzaj, const QString& tekst) {
    // A text of the kind zamiastNiezgodnosci replaces the last message but keeps its Rodzaj, and
    // only after a mismatch in this field, as WybierzPole clears that flag. Other kinds beyond
    // Informacja are dropped.
    if (rodzaj <= tRodzajKomunikatu::Informacja)
        Komunikaty.push_back({tekst, Kontekst.Pole, rodzaj});
    else if (rodzaj == zamiastNiezgodnosci && Kontekst.BylaNiezgodnosc && !Komunikaty.empty())
        Komunikaty.back() = {tekst, Kontekst.Pole, Komunikaty.back().Rodzaj};
}

void tPolaFormul::UstawPoleKomunikatu(int pole) {
    if (!Komunikaty.empty())
        Komunikaty.back().Pole = pole;
}

void tPolaFormul::Zlec(tZlecenie zlecenie) {
    Zlecenia.push_back(zlecenie);
    Kontekst.SaDzialania = true;
}

Real TekstNaKwote(const QString& tekst) {
    const tZapisLiczb zapis;
    int kod = 0;
    return Wejscia().TekstNaKwote_a(tekst, kod, zapis.SeparatorDziesietny, zapis.SeparatorTysiecy);
}
