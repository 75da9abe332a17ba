/*
 * Holds what the definitions of the two returns share: annex descriptions, tables of copied
 * fields, lines of the help map, the description of a return and a notice about costs. In the
 * tables the own field comes first and the annex's field second. A range runs in step with its
 * source, so changing its first number shifts each pair after it.
 */
#include "modules/runtime/zeznanie/definicja_zeznania.h"

#include "modules/runtime/aliasy.h"
#include "modules/runtime/reguly/procedury_pol.h"

namespace {

QString OdDo(int pierwsze, int ostatnie) {
    return QString("%1..%2").arg(pierwsze).arg(ostatnie);
}

} // namespace

namespace zalacznik {

tZalacznik PitD() {
    return {alias::pitD, "F_PITD", "PIT/D(9)"};
}

tZalacznik PitO() {
    return {alias::pitO, "F_PITO", "PIT/O(5)"};
}

tZalacznik Nip1() {
    return {alias::nip1, "F_NIP1", "NIP-1(2)"};
}

tZalacznik Nip3() {
    return {alias::nip3, "F_NIP3", "NIP-3(2)"};
}

tZalacznik Przelew() {
    return {alias::przelew, "F_BPW2", "Przelew/wpłata 2x2"};
}

tZalacznik Malzonka(const tZalacznik& podatnika) {
    // The suffix added here is what ZaleznosciOdNip looks for to choose the spouse's fields.
    return {podatnika.Alias + alias::koncowkaMalzonka, podatnika.Modul, podatnika.Opis + " małżonka"};
}

} // namespace zalacznik

// Fields 12..35 come from 3..26 of PIT/D, one for one.
tZaleznosciOd ZaleznosciOdPitD() {
    return {alias::pitD,
            {
                Kopie({1, 2}, 1),
                Kopie({12, 35}, 3),
            }};
}

// The list given to Przelicza replaces the plain 5 in the line, so a change of field 3 in PIT/O
// recalculates 5 up to OstatniaKwota.
tZaleznosciOd ZaleznosciOdPitO(const tPolaZalacznikow& pola) {
    return {alias::pitO,
            {
                Kopie({1, 2}, 1),
                Kopia(5, 3).Przelicza(OdDo(5, pola.OstatniaKwota)),
                Kopie({12, 14}, 4),
                Kopie({24, 26}, 7),
            }};
}

tZaleznosciOd ZaleznosciOdNip(const QString& aliasNip, const tPolaZalacznikow& pola) {
    const bool malzonka = aliasNip.endsWith(alias::koncowkaMalzonka);
    const int nip = malzonka ? 2 : 1;
    const int nazwisko = malzonka ? 24 : 12;
    // A prefix test, because the spouse's alias has a suffix. The nine address fields run in step:
    // for the taxpayer 15..23 come from 28..36 in NIP-1 and from 32..40 in NIP-3.
    const int adresWZgloszeniu = aliasNip.startsWith(alias::nip1) ? 28 : 32;
    return {aliasNip,
            {
                Kopia(nip, 1).Przelicza(QString("%1,%2").arg(nip).arg(pola.IloscNip)),
                Kopie({nazwisko, nazwisko + 1}, 9),
                Kopia(nazwisko + 2, 14),
                Kopie({nazwisko + 3, nazwisko + 11}, adresWZgloszeniu),
            }};
}

QStringList PomocStronyPierwszej() {
    return {"nPl=pit2000.hta",
            "index=inp2000.htm",
            "6_1,6_2,6_3=p6",
            "7=CA",
            "9,10=CB",
            "11=osam",
            "12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,34,35=CC"};
}

QString OpisZeznania(const QString& symbol, const tOdczyt& zeznanie) {
    return OpisZNazwiskami(symbol, DopisekRoku(zeznanie.rok(5)), zeznanie.wypelnione({12, 13, 24, 25}));
}

void OstrzezOLimicieKosztow(const ParametryProceduryPola& parametry) {
    PokazUwage("Przed wpisaniem kwoty kosztów warto zapoznać się z objaśnieniami dotyczącymi limitu kosztów !");
    PokazPomocPola(parametry);
}
