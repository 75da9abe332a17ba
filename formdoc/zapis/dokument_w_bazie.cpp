/*
 * Moves a taxpayer's document between memory and the sections of its base, and removes it from
 * there. Saving and loading mirror each other: a key or a coding changed in one must change in the
 * other. Both build their section names from KluczFormularza, which must therefore be set
 * beforehand. Saving only fills the base that it is given and leaves storing it to the caller,
 * while UsunZBazy opens and stores both the base and the index by itself.
 */
#include "formdoc/zapis/dokument_w_bazie.h"

#include "arvlib/core/string_list_ex.h"
#include "formdoc/dokument/formularz.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/program/listy_procedur.h"
#include "formdoc/zapis/baza_formularzy.h"
#include "formdoc/zapis/dlugie_teksty.h"
#include "formdoc/zapis/spis_dokumentow.h"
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

// What a taxpayer's document adds.
constexpr char kluczPracownikow[] = "nrPrac";
constexpr char kluczNrPPrac[] = "nrPPrac";
constexpr char kluczNrKontr[] = "nrKontr";
constexpr char kluczNrPKontr[] = "nrPKontr";
constexpr char kluczProcPoZapisie[] = "procZ";
constexpr char kluczProcPoOdczycie[] = "_procO";
constexpr char kluczModuluTransferu[] = "transDLL";
constexpr char kluczTypuTransferu[] = "typTrans";

QString KluczPola(quint16 pole) {
    return 'p' + QString::number(pole);
}

// A field's value and its formula share a key such as "p7" but lie in different sections. A long
// value is spread over several keys, a formula never is.
void ZapiszStronice(tBaza& baza, const tSekcjeDokumentu& sekcje, const TStronica& stronica, int numer) {
    for (const tRekordWartosci& rekord : stronica)
        ZapiszDlugiTekst(baza, sekcje.Wartosci(numer), KluczPola(rekord.Pole), rekord.Wartosc);
    for (const auto [pole, wzor] : stronica.Wzory.asKeyValueRange())
        baza.WriteString(sekcje.Wzory(numer), KluczPola(pole), wzor);
}

/// Reads the lines of fields; the section's other keys name no field, and so drop out.
struct TOdczytPol {
    const tBaza& Baza;
    const TFormularz& Formularz;
    bool WgNazw;

    QMap<quint16, QString> operator()(const QString& sekcja) const {
        QMap<quint16, QString> teksty;
        for (const QString& linia : Baza.ReadSectionValues(sekcja)) {
            const QString klucz = KluczCalegoTekstu(NazwaLinii(linia));
            const bool kawalek = klucz != NazwaLinii(linia);
            // A numbered piece is added to what the earlier lines gave the field, so the pieces
            // must stand in their order in the section. A plain key starts the text afresh. Field
            // 0 stands for "no field" and is skipped.
            if (const quint16 pole = Pole(klucz))
                teksty[pole] = (kawalek ? teksty.value(pole) : QString()) + DekodujWiersze(WartoscLinii(linia));
        }
        return teksty;
    }

    quint16 Pole(const QString& klucz) const {
        if (!klucz.startsWith('p'))
            return 0;
        // In a section with numbers, a key such as "procZ" passes the test of the first letter but
        // yields 0, because "rocZ" is no number. In a section with names, the document itself
        // finds the field.
        return WgNazw ? Formularz.IdPolaZNazwy(klucz.mid(1), true).Pole : klucz.mid(1).toUShort();
    }
};

// Writes into the main section, beside the keys that ZapiszDoBazy has already put there; the notes
// go to a section of their own. The old contents of both must be erased before this call.
void ZapiszDodatki(const TFormularz& dokument, tBaza& baza, const QString& sekcja) {
    baza.WriteString(sekcja, kluczPracownikow, dokument.SpisPracownikow());
    baza.WriteInteger(sekcja, kluczNrPPrac, dokument.NrPPrac);
    baza.WriteInteger(sekcja, kluczNrKontr, dokument.NrKontr());
    baza.WriteInteger(sekcja, kluczNrPKontr, dokument.NrPKontr);
    baza.WriteString(sekcja, kluczProcPoZapisie, dokument.NazwaProcPoZapisie);
    baza.WriteString(sekcja, kluczProcPoOdczycie, dokument.NazwaProcPoOdczycie);
    // Without this flag the two transfer keys are absent from the saved section, since the erasing
    // before the save removed the earlier ones. WczytajDodatki then takes 1 as the type.
    if (dokument.ZapisTransferu) {
        baza.WriteString(sekcja, kluczModuluTransferu, dokument.ModulTransferu);
        baza.WriteInteger(sekcja, kluczTypuTransferu, dokument.TypTransferu);
    }
    dokument.NotatkiDokumentu().ZapiszWszystkie(baza, tSekcjeDokumentu{sekcja}.Notatki());
}

// Uses the document's own KluczFormularza, whereas ZapiszDodatki is handed the section; in this
// code both are the same name.
void WczytajDodatki(TFormularz& dokument, const tBaza& baza) {
    const QString& sekcja = dokument.KluczFormularza;
    dokument.NotatkiDokumentu().Wczytaj(baza, tSekcjeDokumentu{sekcja}.Notatki());

    dokument.UstawNrKontr(baza.ReadInteger(sekcja, kluczNrKontr));
    dokument.UstawSpisPracownikow(baza.ReadString(sekcja, kluczPracownikow));
    dokument.NrPPrac = baza.ReadInteger(sekcja, kluczNrPPrac);
    dokument.NrPKontr = baza.ReadInteger(sekcja, kluczNrPKontr);
    dokument.NazwaProcPoZapisie = baza.ReadString(sekcja, kluczProcPoZapisie);
    dokument.NazwaProcPoOdczycie = baza.ReadString(sekcja, kluczProcPoOdczycie);
    dokument.ModulTransferu = baza.ReadString(sekcja, kluczModuluTransferu);
    dokument.TypTransferu = baza.ReadInteger(sekcja, kluczTypuTransferu, 1);
}

} // namespace

// Form "X" with the date "D", taxpayer 5 and number 12 gives "X_D5_12". The number stands last
// because NumerZSekcji reads it back from behind the last underscore.
QString NazwaSekcji(const TFormularz& dokument, int numer) {
    return QString("%1_%2%3_%4")
        .arg(dokument.NazwaFormularza, dokument.DataFormularza)
        .arg(dokument.NrPodatnika())
        .arg(numer)
        .left(dlugoscNazwySekcji);
}

void ZapiszDoBazy(TFormularz& dokument, tBaza& baza, const QString& opis) {
    const tSekcjeDokumentu sekcje{dokument.KluczFormularza};
    const QString& sekcja = sekcje.Glowna;
    const tDaneFormul& dane = dokument.Dane();
    // Set in the document as well as in the index, because procedures run after the save, such as
    // the payment history, take the day from CzasZapisu.
    dokument.CzasZapisu = QDateTime(platform::Today(), QTime::currentTime()).toString("yyyyMMddHHmmss");
    baza.WriteString(sekcjaSpisuBazy, sekcja, dokument.CzasZapisu);

    // Clears what the last save left, before anything new is written. Empty values are not written
    // at all, so without this a field that was emptied would come back with its old text at the
    // next loading.
    sekcje.UsunZ(baza);
    baza.WriteInteger(sekcja, kluczTypu, 1);
    baza.WriteString(sekcja, kluczOpisu, opis);
    baza.WriteBool(sekcja, kluczWydruku, dokument.BylWydruk());
    baza.WriteBool(sekcja, kluczZatwierdzenia, dokument.Zatwierdzony);
    baza.WriteString(sekcja, kluczDaty, dokument.DataFormularza);
    // Only a value other than 0 is stored, and likewise only a false edycja below; WczytajZBazy
    // supplies 0 and true when the keys are missing.
    if (dokument.Ukryty() != 0)
        baza.WriteInteger(sekcja, kluczUkrycia, dokument.Ukryty());
    if (!dokument.Edycja)
        baza.WriteBool(sekcja, kluczEdycji, false);

    for (int stronica = 0; stronica < dane.IloscStronic(); ++stronica)
        ZapiszStronice(baza, sekcje, *dane.DajStronice(stronica), stronica);

    dokument.PrzedObliczeniem();
    for (const QString& linia : dokument.SkalaPodatkowa()) {
        // Compares the year at the end of the key with the document's year, so rows of the scale
        // for other years are not copied into the document's section.
        if (NazwaLinii(linia).right(cyfryRoku).toInt() == dokument.RokFormularza())
            baza.WriteString(sekcje.Skala(), NazwaLinii(linia), WartoscLinii(linia));
    }
    // Going through a set gives each lock once and in sorted order. The 0 is a mere filler, since
    // loading reads only the keys.
    for (const TNrPola klucz : std::set(dokument.PolaZablokowane.cbegin(), dokument.PolaZablokowane.cend()))
        baza.WriteInteger(sekcje.Blokady(), NrIStronica(klucz), 0);
    // The hash is walked in the order of sorted keys, so saving the same overrides twice gives the
    // same lines. KodujWiersze is undone by DekodujWiersze at loading.
    for (const TNrPola klucz : std::set(dane.Nadpisane.keyBegin(), dane.Nadpisane.keyEnd()))
        baza.WriteString(sekcje.Nadpisane(), NrIStronica(klucz), KodujWiersze(dane.Nadpisane[klucz]));
    ZapiszDodatki(dokument, baza, sekcja);
}

void WczytajZBazy(TFormularz& dokument, tBaza& baza) {
    tDaneFormul& dane = dokument.Dane();
    const TPodniesienie odczyt(dane.Odczyt);
    const tSekcjeDokumentu sekcje{dokument.KluczFormularza};
    const QString& sekcja = sekcje.Glowna;

    // The base holds no line for an empty value, so fields that the section does not mention must
    // be emptied here or they would keep the previous contents.
    dokument.WyczyscWartosci();
    // Only a section without a type, or with type 0, is read by field names; ZapiszDoBazy writes
    // type 1.
    const TOdczytPol czytajPola{baza, dokument, baza.ReadInteger(sekcja, kluczTypu) == 0};
    for (int stronica = 0; stronica < dane.IloscStronic(); ++stronica) {
        for (const auto [pole, wartosc] : czytajPola(sekcje.Wartosci(stronica)).asKeyValueRange())
            dane.UstawWartosc(IdPola(pole, stronica), wartosc, zachowajWzor);
        for (const auto [pole, wzor] : czytajPola(sekcje.Wzory(stronica)).asKeyValueRange())
            dane.UstawWzor(IdPola(pole, stronica), wzor);
    }
    dokument.PolaZablokowane.clear();
    for (const QString& klucz : baza.ReadSection(sekcje.Blokady()))
        dokument.PolaZablokowane << IdPolaZNrIStronicy(klucz);
    dane.Nadpisane.clear();
    for (const QString& linia : baza.ReadSectionValues(sekcje.Nadpisane()))
        dane.Nadpisane.insert(IdPolaZNrIStronicy(NazwaLinii(linia)), DekodujWiersze(WartoscLinii(linia)));
    WczytajDodatki(dokument, baza);
    dokument.WczytajKolejnoscPol();

    // The document's own description is the fallback for a section that has none.
    dokument.UstawOpis(baza.ReadString(sekcja, kluczOpisu, dokument.WlasnyOpis()));
    dokument.UstawBylWydruk(baza.ReadBool(sekcja, kluczWydruku));
    dokument.Zatwierdzony = baza.ReadBool(sekcja, kluczZatwierdzenia);
    dokument.PrzywrocUkryty(baza.ReadInteger(sekcja, kluczUkrycia));
    dokument.Edycja = baza.ReadBool(sekcja, kluczEdycji, true);
    dokument.DataFormularza = baza.ReadString(sekcja, kluczDaty);
    dokument.CzasZapisu = baza.ReadString(sekcjaSpisuBazy, sekcja);
    // Tells whether the section held anything: a saved document has at least its type there.
    dokument.ZBazy = !baza.ReadSection(sekcja).isEmpty();

    // Runs last because the procedure gets the finished document. The one for payment orders, for
    // instance, reads field values and the time of the save to work out the key under which the
    // order is listed. A name without a registered procedure is passed over.
    if (const tProcDokumentu procedura = ProcPoOdczycie().Znajdz(dokument.NazwaProcPoOdczycie))
        procedura(dokument, baza);
}

bool UsunZBazy(TFormularz& dokument, const QString& sekcja, const QString& katalog, QString* opis) {
    const std::unique_ptr<tBaza> baza = OtworzBazeModulu(katalog, dokument.DajParamFormul().NazwaZbioruDLL);
    // The existence and the description are read while the section is still there; the lines below
    // erase it.
    const bool byl = baza->SectionExists(sekcja);
    const QString opisZBazy = baza->ReadString(sekcja, kluczOpisu);
    baza->DeleteKey(sekcjaSpisuBazy, sekcja);
    tSekcjeDokumentu{sekcja}.UsunZ(*baza);
    // Returns before the index is opened, so a base that can't be read or stored leaves the index
    // as it was.
    if (baza->Nieczytelny() || !baza->ZapiszAlboPorzuc())
        return false;

    TSpisDokumentow spis(katalog);
    const std::optional<QString> opisZeSpisu = spis.Usun(dokument.NazwaFormularza, sekcja);
    // The index's description goes before the one from the base. It is handed out even when
    // storing the index then fails.
    if (opis)
        *opis = opisZeSpisu.value_or(opisZBazy);
    // A document known only to the index, or only to the base, counts as removed; one known to
    // neither gives false.
    return spis.ZapiszAlboPorzuc() && (byl || opisZeSpisu);
}
