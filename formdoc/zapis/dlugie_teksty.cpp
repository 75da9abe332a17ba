/*
 * Writes, reads and deletes texts that lie either under one key or in numbered pieces. The number
 * is a part of the key, and KluczCalegoTekstu takes it off again, so deleting finds a text in both
 * forms.
 */
#include "formdoc/zapis/dlugie_teksty.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/teksty.h"

namespace {

constexpr qsizetype dlugoscKawalka = 240;
constexpr int cyfryKawalka = 4;

/// Pieces count from 0 here and from 1 in the file.
QString KluczKawalka(const QString& klucz, int kawalek) {
    return klucz + '/' + UzupelnijZerami(QString::number(kawalek + 1), cyfryKawalka);
}

} // namespace

QString KluczCalegoTekstu(const QString& klucz) {
    // The last part must have exactly four characters: "p12/0002" gives "p12", while "p12/2" stays
    // whole.
    const bool kawalek = klucz.contains('/') && klucz.section('/', -1).size() == cyfryKawalka;
    return kawalek ? klucz.section('/', 0, -2) : klucz;
}

QString WczytajDlugiTekst(const TIniFile& plik, const QString& sekcja, const QString& klucz) {
    QString tekst = plik.ReadString(sekcja, klucz);
    if (!tekst.isEmpty())
        return tekst;
    // Stops at the first piece that is missing or empty, so the numbers must run from 0001 without
    // a gap.
    for (int kawalek = 0;; ++kawalek) {
        const QString dalej = plik.ReadString(sekcja, KluczKawalka(klucz, kawalek));
        if (dalej.isEmpty())
            return tekst;
        tekst += dalej;
    }
}

void ZapiszDlugiTekst(TIniFile& plik, const QString& sekcja, const QString& klucz, const QString& tekst) {
    // A text of 500 characters gives pieces of 240, 240 and 20; one of exactly 240 still goes
    // under the plain key.
    for (int kawalek = 0; kawalek * dlugoscKawalka < tekst.size(); ++kawalek)
        plik.WriteString(sekcja, tekst.size() <= dlugoscKawalka ? klucz : KluczKawalka(klucz, kawalek),
                         tekst.mid(kawalek * dlugoscKawalka, dlugoscKawalka));
}

void UsunDlugiTekst(TIniFile& plik, const QString& sekcja, const QString& klucz) {
    for (const QString& kluczLinii : plik.ReadSection(sekcja)) {
        if (TaSamaNazwa(KluczCalegoTekstu(kluczLinii), klucz))
            plik.DeleteKey(sekcja, kluczLinii);
    }
}
