// A document in the sections of its base.

#include "formdoc/dokument/custom_formul.h"

#include "arvlib/core/string_list_ex.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/obliczenia/obliczenia.h"
#include "formdoc/zapis/baza_formularzy.h"
#include "formdoc/zapis/dlugie_teksty.h"
#include "formdoc/zapis/spis_dokumentow.h"
#include "formdoc/zapis/zapis_formularzy.h"
#include "platform/clock.h"

#include <set>

namespace {

/// A section without this key names its fields by their names, not by their numbers.
constexpr char kluczTypu[] = "typ";
constexpr char kluczOpisu[] = "opis";
constexpr char kluczWydruku[] = "bylWydruk";
constexpr char kluczZatwierdzenia[] = "zatw";
constexpr char kluczDaty[] = "dataFormul";
constexpr char kluczUkrycia[] = "ukryty";
constexpr char kluczEdycji[] = "edycja";

QString KluczPola(quint16 pole) {
    return 'p' + QString::number(pole);
}

// Values and formulas have separate sections, so "p12" can stand in both. Only values are cut into
// pieces when long; a formula takes one line.
void ZapiszStronice(tBaza& baza, const tSekcjeDokumentu& sekcje, const TStronica& stronica, int numer) {
    for (const tRekordWartosci& rekord : stronica)
        ZapiszDlugiTekst(baza, sekcje.Wartosci(numer), KluczPola(rekord.Pole), rekord.Wartosc);
    for (const auto [pole, wzor] : stronica.Wzory.asKeyValueRange())
        baza.WriteString(sekcje.Wzory(numer), KluczPola(pole), wzor);
}

/// Reads the lines of fields; the section's other keys name no field, and so drop out.
struct TOdczytPol {
    const tBaza& Baza;
    const TCustomFormul& Formularz;
    bool WgNazw;

    QMap<quint16, QString> operator()(const QString& sekcja) const {
        QMap<quint16, QString> teksty;
        for (const QString& linia : Baza.ReadSectionValues(sekcja)) {
            const QString klucz = KluczCalegoTekstu(NazwaLinii(linia));
            const bool kawalek = klucz != NazwaLinii(linia);
            // Pieces are joined in the order of the section's lines: "p12/0001" starts field 12
            // and "p12/0002" is added to it. A line with a plain key replaces whatever was
            // gathered for the field so far.
            if (const quint16 pole = Pole(klucz))
                teksty[pole] = (kawalek ? teksty.value(pole) : QString()) + DekodujWiersze(WartoscLinii(linia));
        }
        return teksty;
    }

    // Returns 0 for a key that names no field. The first letter alone does not settle it: "procZ"
    // in the main section also starts with "p", but the rest is no number, so toUShort gives 0.
    quint16 Pole(const QString& klucz) const {
        if (!klucz.startsWith('p'))
            return 0;
        return WgNazw ? Formularz.IdPolaZNazwy(klucz.mid(1), true).Pole : klucz.mid(1).toUShort();
    }
};

} // namespace

QString TCustomFormul::NazwaSekcji(int numer) const {
    return QString("%1_%2_%3").arg(NazwaFormularza, DataFormularza).arg(numer).left(dlugoscNazwySekcji);
}

// A document is not similar to itself, so a search through the list of documents leaves out the
// one that asks.
bool TCustomFormul::JestPodobny(const TCustomFormul& inny) const {
    return &inny != this && inny.NazwaFormularza == NazwaFormularza && inny.KluczFormularza == KluczFormularza &&
           inny.RokFormularza() == RokFormularza();
}

QList<TCustomFormul*> TCustomFormul::ZbierzPodobne() const {
    QList<TCustomFormul*> podobne;
    for (TFormularz* inny : ListaFormularzy()) {
        if (JestPodobny(*inny))
            podobne << inny;
    }
    return podobne;
}

// Sets the document's section before anything is read, because WczytajZBazy builds all its section
// names from KluczFormularza. The description set here also serves as the fallback when the base
// holds none.
std::unique_ptr<tBaza> TCustomFormul::OtworzBaze(const QString& opis, const QString& sekcja, const QString& katalog) {
    UstawKatalog(katalog);
    UstawOpis(opis);
    KluczFormularza = sekcja;
    return OtworzBazeModulu(katalog, paramFormul_->NazwaZbioruDLL);
}

// Takes over the base and destroys it. TFormularz has its own version, which first runs a
// procedure that still needs the open base.
void TCustomFormul::ZwolnijBaze(std::unique_ptr<tBaza> baza) {
    baza.reset();
}

bool TCustomFormul::Wczytaj(const QString& opis, const QString& sekcja, const QString& katalog) {
    std::unique_ptr<tBaza> baza = OtworzBaze(opis, sekcja, katalog);
    // Keeps the path of a base that can't be read, and clears one left by an earlier attempt. On
    // failure the old values stay in the document, although KluczFormularza already names the new
    // section.
    NieczytelnyPlik = baza->Nieczytelny() ? baza->FileName() : QString();
    if (baza->Nieczytelny())
        return false;

    WczytajZBazy(*baza);
    ZwolnijBaze(std::move(baza));
    // Comes after the loading and after ZwolnijBaze, so that nothing done by either leaves the
    // document marked as changed.
    dane_->Zmieniony = false;
    return ZBazy;
}

void TCustomFormul::WczytajZBazy(tBaza& baza) {
    const TPodniesienie odczyt(dane_->Odczyt);
    const tSekcjeDokumentu sekcje{KluczFormularza};
    const QString& sekcja = sekcje.Glowna;

    WyczyscWartosci();
    // A missing type reads as 0 and makes the fields be looked up by name. ZapiszDoBazy writes 1,
    // so a section saved by it is read by number.
    const TOdczytPol czytajPola{baza, *this, baza.ReadInteger(sekcja, kluczTypu) == 0};
    for (int stronica = 0; stronica < dane_->IloscStronic(); ++stronica) {
        for (const auto [pole, wartosc] : czytajPola(sekcje.Wartosci(stronica)).asKeyValueRange())
            dane_->UstawWartosc(IdPola(pole, stronica), wartosc, zachowajWzor);
        for (const auto [pole, wzor] : czytajPola(sekcje.Wzory(stronica)).asKeyValueRange())
            dane_->UstawWzor(IdPola(pole, stronica), wzor);
    }
    PolaZablokowane.clear();
    // The keys alone carry the locks; the 0 saved beside each of them means nothing.
    for (const QString& klucz : baza.ReadSection(sekcje.Blokady()))
        PolaZablokowane << IdPolaZNrIStronicy(klucz);
    QHash<TNrPola, QString> nadpisane;
    for (const QString& linia : baza.ReadSectionValues(sekcje.Nadpisane()))
        nadpisane.insert(IdPolaZNrIStronicy(NazwaLinii(linia)), DekodujWiersze(WartoscLinii(linia)));
    obliczenia_->Nadpisane().Przywroc(std::move(nadpisane));
    WczytajDodatki(baza);
    WczytajKolejnoscPol();

    UstawOpis(baza.ReadString(sekcja, kluczOpisu, opis_));
    bylWydruk_ = baza.ReadBool(sekcja, kluczWydruku);
    Zatwierdzony = baza.ReadBool(sekcja, kluczZatwierdzenia);
    ukryty_ = baza.ReadInteger(sekcja, kluczUkrycia);
    Edycja = baza.ReadBool(sekcja, kluczEdycji, true);
    DataFormularza = baza.ReadString(sekcja, kluczDaty);
    CzasZapisu = baza.ReadString(sekcjaSpisuBazy, sekcja);
    // Saving puts at least the type into the main section, so an empty one means that the base has
    // no such document. Wczytaj returns this as its answer.
    ZBazy = !baza.ReadSection(sekcja).isEmpty();
}

bool TCustomFormul::Zapisz(int rok, int miesiac, const QString& opis, const QString& sekcja, const QString& katalog) {
    TZapisFormularzy zapis(katalog, rok, miesiac);
    // The steps run in this order and stop at the first failure, so the index is not reached when
    // the base could not be stored. Zakoncz is called only after all of them succeeded.
    if (!zapis.Dodaj(*this, opis, sekcja) || !zapis.UtrwalBazy() || !zapis.UtrwalSpis() || !zapis.UtrwalNotatki()) {
        zapis.Niezapisane();
        return false;
    }
    zapis.Zakoncz();
    return true;
}

void TCustomFormul::ZapiszDoBazy(tBaza& baza, const QString& opis) {
    const tSekcjeDokumentu sekcje{KluczFormularza};
    const QString& sekcja = sekcje.Glowna;
    // The year comes first and each part has a fixed width, so these texts sort in the order of
    // time.
    CzasZapisu = QDateTime(platform::Today(), QTime::currentTime()).toString("yyyyMMddHHmmss");
    baza.WriteString(sekcjaSpisuBazy, sekcja, CzasZapisu);

    // Must come before the first write to the document's sections. ZapiszDlugiTekst neither
    // removes old pieces nor writes empty texts, so a field emptied or shortened since the last
    // save would otherwise keep old text. The index entry written above lies in another section
    // and survives.
    sekcje.UsunZ(baza);
    baza.WriteInteger(sekcja, kluczTypu, 1);
    baza.WriteString(sekcja, kluczOpisu, opis);
    baza.WriteBool(sekcja, kluczWydruku, bylWydruk_);
    baza.WriteBool(sekcja, kluczZatwierdzenia, Zatwierdzony);
    baza.WriteString(sekcja, kluczDaty, DataFormularza);
    // This key and the next are left out when they hold what reading assumes for a missing key: 0
    // for ukryty, true for edycja.
    if (ukryty_ != 0)
        baza.WriteInteger(sekcja, kluczUkrycia, ukryty_);
    if (!Edycja)
        baza.WriteBool(sekcja, kluczEdycji, false);

    for (int stronica = 0; stronica < dane_->IloscStronic(); ++stronica)
        ZapiszStronice(baza, sekcje, *dane_->DajStronice(stronica), stronica);

    PrzedObliczeniem();
    for (const QString& linia : SkalaPodatkowa()) {
        // The key ends with the year, so a document of 2000 stores only the rows of the scale
        // whose keys end in 2000.
        if (NazwaLinii(linia).right(cyfryRoku).toInt() == RokFormularza())
            baza.WriteString(sekcje.Skala(), NazwaLinii(linia), WartoscLinii(linia));
    }
    // The set drops repeated locks and puts the keys in a fixed order.
    for (const TNrPola klucz : std::set(PolaZablokowane.cbegin(), PolaZablokowane.cend()))
        baza.WriteInteger(sekcje.Blokady(), NrIStronica(klucz), 0);
    const QHash<TNrPola, QString>& nadpisane = obliczenia_->Nadpisane().Wyniki();
    // A QHash has no dependable order; sorting the keys makes the same overrides give the same
    // lines at each save.
    for (const TNrPola klucz : std::set(nadpisane.keyBegin(), nadpisane.keyEnd()))
        baza.WriteString(sekcje.Nadpisane(), NrIStronica(klucz), KodujWiersze(nadpisane[klucz]));
    ZapiszDodatki(baza, sekcja);
}

bool TCustomFormul::UsunZBazy(const QString& sekcja, const QString& katalog, QString* opis) {
    const std::unique_ptr<tBaza> baza = OtworzBazeModulu(katalog, paramFormul_->NazwaZbioruDLL);
    // Asked before the erasing below, after which the base could no longer tell whether the
    // document existed or how it was described.
    const bool byl = baza->SectionExists(sekcja);
    const QString opisZBazy = baza->ReadString(sekcja, kluczOpisu);
    baza->DeleteKey(sekcjaSpisuBazy, sekcja);
    tSekcjeDokumentu{sekcja}.UsunZ(*baza);
    // The base is stored before the index is touched, so when this fails the index file still
    // lists the document.
    if (baza->Nieczytelny() || !baza->ZapiszAlboPorzuc())
        return false;

    TSpisDokumentow spis(katalog);
    const std::optional<QString> opisZeSpisu = UsunZeSpisu(spis, sekcja);
    if (opis)
        *opis = opisZeSpisu.value_or(opisZBazy);
    // It is enough that the base or the index knew the document, so an entry left in only one of
    // them can be removed too.
    return spis.ZapiszAlboPorzuc() && (byl || opisZeSpisu);
}
