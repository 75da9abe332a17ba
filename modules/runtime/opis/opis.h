#pragma once

#include "modules/runtime/opis/komorka.h"

#include <functional>
#include <optional>
#include <vector>

struct tUkladStrony;

// A form is described once, as pages of sections of rows of cells. Its printed pages, its field tables and its
// boards are all made from that description.
namespace opis {

/// Cells side by side. A name or an instruction stands to their left, on a shaded ground; without cells it takes the
/// whole width.
struct tWiersz {
    QString Nazwa;
    QString Objasnienie;
    std::vector<tKomorka> Komorki;
    QString Zakladka; ///< the tab of the boards that begins here, inside a section

    bool MaEtykiete() const { return !Nazwa.isEmpty() || !Objasnienie.isEmpty(); }
};

struct tKolumna {
    QString Nazwa;
    QString Objasnienie;
    qreal Szerokosc = 1; ///< its share of what the names of the rows leave
};

/// Rows that belong together. With columns they are a table, in which a row's only cell spans all columns.
struct tBlok {
    tBlok() = default;
    /// A cell alone in its row. An amount or a percentage hands its caption and instruction to the row.
    tBlok(tKomorka komorka);

    std::vector<tWiersz> Wiersze;
    std::vector<tKolumna> Kolumny;
    QString NaglowekWierszy; ///< over the names of the rows; with it the columns are lettered a, b, c

    bool JestTabela() const { return !Kolumny.empty(); }
    tBlok OdZakladki(const QString& zakladka) const;
};

tBlok Wiersz(std::vector<tKomorka> komorki);
tBlok Wiersz(const QString& nazwa, const QString& objasnienie, std::vector<tKomorka> komorki);
/// A printed remark across the section.
tBlok Uwaga(const QString& tekst);
tBlok Tabela(const QString& naglowekWierszy, std::vector<tKolumna> kolumny, std::vector<tWiersz> wiersze);
/// A table with the columns "Podatnik" and "Małżonek".
tBlok Pary(std::vector<tWiersz> wiersze);

struct tSekcja {
    QString Tytul;            ///< "C. ..." or, for a subsection, "C.1. ..."; without one the rows have no margin
    std::vector<tBlok> Bloki; ///< none for a heading that only subsections follow
    QString Objasnienie;      ///< in small print in the heading
    QString Zakladka;         ///< the tab of the boards that begins here

    bool JestPodsekcja() const;
    tSekcja Objasniona(const QString& objasnienie) const;
    tSekcja OdZakladki(const QString& zakladka) const;
};

tSekcja Sekcja(const QString& tytul, std::vector<tBlok> bloki = {});

struct tStrona {
    std::vector<tSekcja> Sekcje;
    /// For a page that is not made of sections, such as a bank slip: fills the tables itself, footer included.
    std::function<void(tUkladStrony&)> WlasnyUklad;
};

tStrona Strona(std::vector<tSekcja> sekcje);

/// A line of the box under the title, such as "Podstawa prawna:" and its text. The name may be empty.
struct tInformacja {
    QString Nazwa;
    QString Tresc;
};

/// The top of the first page.
struct tNaglowek {
    std::vector<tKomorka> Identyfikatory; ///< one under another, at the left
    int NumerDokumentu = 0;               ///< the office's position; "Status" is the next. 0: unnumbered
    QString Tytul;                        ///< "\n" between its lines
    QString PrzedRokiem;                  ///< the end of the title, beside the year
    std::optional<tKomorka> Rok;
    std::vector<tInformacja> Informacje;
};

inline constexpr char instrukcjaPodatnika[] =
    "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD SKARBOWY. "
    "WYPEŁNIAĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI, DRUKOWANYMI LITERAMI.";

struct tFormularz {
    QString Symbol;  ///< "PIT-37"
    int Wydanie = 1; ///< printed after the symbol in the footer
    QString Instrukcja = instrukcjaPodatnika;
    tNaglowek Naglowek;
    std::vector<tStrona> Strony;
};

/// The cells of the heading and of all sections that hold a field, in the order in which they are printed.
std::vector<const tKomorka*> PolaFormularza(const tFormularz& formularz);

} // namespace opis
