/*
 * Keeps a folder's index in the sections of one base. A section named after each form maps
 * document keys to descriptions; the others hold one property each, keyed by form or by document.
 * Dopisz spreads a document's entries over them and Usun takes them out again.
 */
#include "formdoc/zapis/spis_dokumentow.h"

#include "formdoc/dokument/formularz.h"
#include "formdoc/program/rejestr_modulow.h"
#include "formdoc/zapis/baza_formularzy.h"

#include <QFileInfo>

namespace {

// With a key for each form.
constexpr char bazy[] = "spis";
constexpr char typy[] = "typy";
constexpr char opisy[] = "opisy";

// With a key for each document.
constexpr char pracownicy[] = "prac";
constexpr char nrPPrac[] = "pprac";
constexpr char nrKontr[] = "kontr";
constexpr char nrPKontr[] = "pkontr";
constexpr char wydrukowane[] = "bylWydruk";
constexpr char zatwierdzone[] = "zatwierdzone";
constexpr char datyZapisu[] = "datyZapisu";
constexpr char datyFormularzy[] = "datyFormul";
constexpr char ukryte[] = "ukryte";
constexpr char doEdycji[] = "edycja";
constexpr char znaki[] = "znaki";

} // namespace

TSpisDokumentow::TSpisDokumentow(const QString& katalog) : tBaza(katalog, "daneform", rozszerzenieBazy) {}

void TSpisDokumentow::Dopisz(const TFormularz& dokument, const QString& opis) {
    const QString& formularz = dokument.NazwaFormularza;
    const QString baza = QFileInfo(dokument.DajParamFormul().NazwaZbioruDLL).completeBaseName();
    // A module file "f_pit37.dll" is listed as "F_PIT37.FRI": path and last suffix go, the base's
    // own extension comes.
    WriteString(bazy, formularz, QString(baza + '.' + rozszerzenieBazy).toUpper());
    WriteString(typy, formularz, TypFormularzaModulu(formularz));
    WriteString(opisy, formularz, PelnaNazwaModulu(formularz));

    const QString& klucz = dokument.KluczFormularza;
    WriteString(formularz, klucz, opis);
    WriteString(pracownicy, klucz, dokument.SpisPracownikow());
    ZapiszLiczbeSpisu(nrPPrac, klucz, dokument.NrPPrac);
    ZapiszLiczbeSpisu(nrKontr, klucz, dokument.NrKontr());
    ZapiszLiczbeSpisu(nrPKontr, klucz, dokument.NrPKontr);
    ZapiszLiczbeSpisu(wydrukowane, klucz, dokument.BylWydruk());
    ZapiszLiczbeSpisu(zatwierdzone, klucz, dokument.Zatwierdzony);
    WriteString(datyZapisu, klucz, dokument.CzasZapisu);
    WriteString(datyFormularzy, klucz, dokument.DataFormularza);
    ZapiszLiczbeSpisu(ukryte, klucz, dokument.Ukryty());
    ZapiszLiczbeSpisu(doEdycji, klucz, dokument.Edycja);
    // Nothing is written to this section here; saving a document drops the entry it had.
    DeleteKey(znaki, klucz);
}

std::optional<QString> TSpisDokumentow::Usun(const QString& formularz, const QString& sekcja) {
    const QString opis = ReadString(formularz, sekcja);
    // Asked straight after the read, before the deletions. A listed document may have an empty
    // description, so the text alone would not tell whether it was there.
    const bool byl = !BrakKlucza();

    DeleteKey(formularz, sekcja);
    // The form's own entries go only with its last document: of two keys, removing the first keeps
    // them, removing the second clears them.
    if (ReadSection(formularz).isEmpty()) {
        for (const char* spis : {bazy, typy, opisy})
            DeleteKey(spis, formularz);
    }
    // A section that Dopisz fills by document key must be named here too, or its entry outlives
    // the document.
    for (const char* spis : {pracownicy, nrPPrac, nrKontr, nrPKontr, wydrukowane, zatwierdzone, datyZapisu,
                             datyFormularzy, znaki, ukryte, doEdycji})
        DeleteKey(spis, sekcja);
    return byl ? std::optional(opis) : std::nullopt;
}

void TSpisDokumentow::ZapiszLiczbeSpisu(const QString& sekcja, const QString& klucz, int liczba) {
    // The deletion matters on a second save: a number that was 5 and is now 0 must not stay as 5.
    if (liczba == 0)
        DeleteKey(sekcja, klucz);
    else
        WriteInteger(sekcja, klucz, liczba);
}
