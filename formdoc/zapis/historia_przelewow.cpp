/*
 * Keeps a history of payment orders in the index of documents, one line for each order in a
 * section named after the form and a key taken from the order. The procedures registered at the
 * end share one THistoriaPrzelewow, which remembers the key under which each document is listed.
 * Loading notes that key, so that a later save under another key can delete the old line before
 * writing the new one.
 */
#include "formdoc/zapis/historia_przelewow.h"

#include "arvlib/core/baza.h"
#include "arvlib/core/liczby.h"
#include "formdoc/dokument/formularz.h"
#include "formdoc/program/listy_procedur.h"

#include <QDate>
#include <QHash>

#include <memory>

namespace {

constexpr int dlugoscKlucza = 10;
constexpr int dlugoscPola = 255;
constexpr int dlugoscNazwyBPW = 20;
constexpr int cyfryGroszy = 2;

constexpr int poleRodzajuBPW = 6;
constexpr char wplataGotowkowa[] = "001";

struct tWpisHistorii {
    QString Klucz; ///< empty for a form that is no payment order
    QString PrzelewKolumna1;
    QString PrzelewKwota;
    QString PrzelewKolumna3;
    QString PrzelewKolumna4;

    QString Linia() const {
        const QString kwota = RealNaTekst(KwotaZTekstu(PrzelewKwota), cyfryGroszy);
        // A line break would cut the entry in two in the file, so it becomes spaces; "\r\n" gives
        // two of them.
        const QString wJednejLinii = QString(PrzelewKolumna4).replace('\r', ' ').replace('\n', ' ');
        return QStringList{PrzelewKolumna1, kwota, PrzelewKolumna3, wJednejLinii}.join('\t');
    }
};

bool CzyFormularzBPW(const TFormularz& dokument) {
    return dokument.NazwaFormularza.startsWith("BPW");
}

/// The day of the last save, which during a save is today.
QString DzienZapisu(const TFormularz& dokument) {
    const QString wzor = formatDatyFormularza;
    // Only as many characters as the pattern has are read, which leaves out the time of day. A
    // text that is no date gives an empty result.
    return QDate::fromString(dokument.CzasZapisu.left(wzor.size()), wzor).toString("dd-MM-yyyy");
}

/// Each kind of payment order keeps the key and the four columns in fields of its own.
tWpisHistorii WpisHistorii(const TFormularz& dokument) {
    const auto pole = [&](int numer) { return dokument.DajWartosc(IdPola(numer)).left(dlugoscPola); };
    if (dokument.NazwaFormularza == "F_PRZELEW")
        return {pole(9), pole(3), pole(8), pole(5).section("\r\n", 0, 0), pole(1)};
    if (dokument.NazwaFormularza == "F_ZUSPRZ")
        return {DzienZapisu(dokument), pole(4), pole(3), dokument.OpisZModulu(), pole(5)};
    if (CzyFormularzBPW(dokument))
        return {pole(23), pole(8), pole(7), dokument.OpisZModulu(), pole(9) + ' ' + pole(10)};
    return {};
}

QString KluczPrzelewu(const TFormularz& dokument) {
    // Ten characters are just enough for a day written as "dd-MM-yyyy".
    return WpisHistorii(dokument).Klucz.left(dlugoscKlucza);
}

/// All layouts of a slip share their sections.
QString NazwaBPW(const TFormularz& dokument) {
    // Keeps everything from the first underscore on: "BPW_3" and "BPWA_3" both give "BP_3", and a
    // name without an underscore gives "BP".
    const QString koncowka = dokument.NazwaFormularza.section('_', 1, -1, QString::SectionIncludeLeadingSep);
    return ("BP" + koncowka).left(dlugoscNazwyBPW);
}

class THistoriaPrzelewow {
public:
    void Zapamietaj(const TFormularz& dokument) {
        // Upper case makes the lookup independent of how the section's name is spelled.
        if (const QString klucz = KluczPrzelewu(dokument); !klucz.isEmpty())
            kluczeHistoriiPrzelewow_.insert(dokument.KluczFormularza.toUpper(), klucz);
    }

    void Zapisz(const TFormularz& dokument, tBaza& spis, const QString& formularz) {
        const QString poprzedni = kluczeHistoriiPrzelewow_.take(dokument.KluczFormularza.toUpper());
        const QString klucz = KluczPrzelewu(dokument);
        if (klucz.isEmpty())
            return;
        // Deleting comes before writing; in the reverse order, a save under an unchanged key would
        // remove the line just written.
        if (!poprzedni.isEmpty())
            spis.DeleteKey(formularz + '_' + poprzedni, dokument.KluczFormularza);
        spis.WriteString(formularz + '_' + klucz, dokument.KluczFormularza, WpisHistorii(dokument).Linia());
        // The document stays open, and may be saved under yet another key.
        Zapamietaj(dokument);
    }

private:
    /// By document: the key under which the index lists it.
    QHash<QString, QString> kluczeHistoriiPrzelewow_;
};

} // namespace

void InicjujHistoriePrzelewow() {
    // Each procedure holds its own copy of the pointer, so the one history lives as long as any of
    // them, and a key noted at loading is there at the save.
    const auto historia = std::make_shared<THistoriaPrzelewow>();
    ProcPoOdczycie().Dodaj("Prz_1_PoOdczycie",
                           [historia](TFormularz& dokument, tBaza&) { historia->Zapamietaj(dokument); });
    ProcPoZapisie().Dodaj("Prz_1_PoZapisie", [historia](TFormularz& dokument, tBaza& spis) {
        historia->Zapisz(dokument, spis, dokument.NazwaFormularza);
    });
    ProcPoZapisie().Dodaj("BPW_1_PoZapisie", [historia](TFormularz& dokument, tBaza& spis) {
        // Slips whose field 6 holds "001" are not entered in the history.
        if (dokument.DajWartosc(IdPola(poleRodzajuBPW)) != wplataGotowkowa)
            historia->Zapisz(dokument, spis, NazwaBPW(dokument));
    });
}
