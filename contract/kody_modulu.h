#pragma once

#include <QtGlobal>

/// The questions of DajParamF, each with "parameter -> answer". In these comments:
///   (a, b)   a low and a high word; [a, b, ...] bytes from the lowest
///   text     a `const QString*` that stays its owner's; null for none
///   block    the handle of a global block; the receiver of an answered block frees it
///   lines    a text block with CR LF between its lines
///   data     the handle of the document's access descriptor or value block
///   request  the handle of a tZadanieObliczen
/// A module answers 0 to a question that it does not know.
enum class tKodModulu : quint16 {
    Znacznik = 0,                ///< -> znacznikInterfejsu
    PolozenieStrony = 1,         ///< (page, on a double sheet) -> (y, x)
    IloscStron = 2,              ///< 0 -> pages; otherwise -> sheets of paper
    StronaArkusza = 7,           ///< (n, [half 1 or 2, use the sheet table]) -> page
    Arkusz = 8,                  ///< sheet of paper -> (first page, second page)
    UstawCzcionkeTekstow = 9,    ///< text
    UstawCzcionkePol = 10,       ///< text
    CzcionkaTekstow = 11,        ///< -> text
    PrzerwijRysowanie = 12,      ///< window
    RysowanieZakonczone = 13,    ///< window -> yes or no
    OknoWolne = 17,              ///< the same
    RysowanieTrwa = 18,          ///< window -> yes or no
    UstawOdstepSprawdzania = 20, ///< the new value, with the window above the low word -> the old value
    SprawdzObliczone = 21,       ///< as Oblicz, but compares with the stored value and reports
    Oblicz = 22,                 ///< (request, document flag) -> (tFlagiWyniku, text block)
    Formatuj = 23,               ///< as Oblicz: the typed value in its display form
    SprawdzStronice = 24,        ///< request
    SprawdzPole = 25,            ///< request
    NastepnyKomunikat = 26,      ///< -> block of a tKomunikatModulu
    PolozeniePola = 27,          ///< (field, box) -> (page, [tTypPola, tRodzajPola])
    PoczatekPola = 28,           ///< (field, box) -> (x, y)
    RozmiarPola = 29,            ///< (field, box) -> (width, height)
    PoleWPunkcie = 30,           ///< block of a tPunktStrony -> (field, [box, tRodzajPola])
    OpisPola = 31,               ///< (field, [box, page]) -> text block
    TypPola = 32,                ///< request -> (tTypPola, tSkladnikiDaty)
    ProstokatPola = 33,          ///< (field, box) -> block of a tProstokatPola
    PrzerwijWszystko = 34,
    Rok = 40,           ///< data -> year
    OpisDokumentu = 41, ///< data -> text block
    IloscKolorow = 42,
    KolorDomyslny = 43,   ///< n from 1 -> [red, green, blue]
    Miesiac = 44,         ///< data -> month
    UstawKolor = 45,      ///< [n, red, green, blue] -> 1
    TekstNaKwote = 46,    ///< text block -> block of a Real
    CzcionkaPol = 47,     ///< -> text
    PoZmianiePola = 49,   ///< as Oblicz: the field's second text
    NumerInterfejsu = 50, ///< -> text
    NazwaModulu = 51,     ///< -> text
    Skrot = 52,           ///< -> text
    PelnaNazwa = 53,      ///< -> text
    Tytul = 54,           ///< -> text
    Informacja16 = 55,    ///< this and its like pass on an answer that only the form gives a meaning
    Informacja17 = 56,
    KolejnoscObliczen = 57, ///< data -> lines
    UzywaSkaliPodatkowej = 58,
    UstawOpcjeWyswietlania = 59, ///< [zero amounts, zero numbers, thousands, ",-"]
    MaCzesciPomocnicze = 62,
    UstawOpcjeObliczen = 63, ///< yes or no
    KolejnoscPol = 65,       ///< data -> lines
    PrzekreslaPustePola = 66,
    Informacja20 = 67,
    Informacja53 = 68,
    FlagiRejestru = 69,
    MaIndywidualnaSkale = 70,
    DomyslnieSkalaOgolna = 71,
    RekordyPol = 72, ///< (data, field) -> lines
    Informacja65 = 73,
    DataWersjiProgramu = 74, ///< block of a qint64, seconds since 1970
    MapaPomocy = 75,         ///< data -> lines
    ListaWyboru = 76,        ///< (data, field) -> lines
    Instancja = 77,          ///< -> the address of a tInstancjaModulu
    MaPlansze = 78,
    CzcionkiStale = 79,
    UzywaStawekZUS = 80,
    AtrybutyPol = 81, ///< data -> lines
    KopiePol = 82,
    Aliasy = 83,     ///< data -> lines
    Zaleznosci = 84, ///< data -> lines
    StronNaStronice = 85,
    Urzad = 86,           ///< -> text
    MiejsceWDrzewie = 87, ///< -> text
    Wersja = 88,
    Informacja53Ponownie = 89,
    ProceduraPola = 90,        ///< (data, field) -> text: a name, then a blank and arguments if any
    GrupyTekstow = 101,        ///< -> lines
    WartosciGrupTekstow = 102, ///< -> lines
    TekstyGrupy = 103,         ///< text -> lines
    FormatDaty = 104,          ///< field -> text block
    GrupaPola = 105,           ///< field -> lines
    NastepneDzialanie = 106,   ///< -> tDzialania
    ZakresDzialania = 107,     ///< -> (first field, last field)
    NazwyPol = 108,            ///< -> (lines, highest field)
    Separatory = 109,          ///< -> [decimal, thousands]
    Informacja23 = 111,
    KoniecObliczen = 112,
    UstawStopke = 113, ///< text
    UstawSzerokoscStopki = 114,
};
