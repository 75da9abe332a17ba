#pragma once

#include "contract/pole.h"
#include "modules/runtime/druk/tablice_pol.h"
#include "platform/real.h"

#include <QStringList>

#include <vector>

// The cells that a form is described in: plain data, and the words to write it with.
namespace opis {

enum class tRodzajKomorki : quint8 {
    Pole,     ///< white: the taxpayer's
    Urzedowa, ///< dark, with a number and a caption but no field
    Ciemna,   ///< dark and blank
    JakWyzej, ///< in a table: the cell above reaches down over this one
};

struct tZaokraglenie {
    Real Krok = 0;
    quint8 Miejsca = 0;
    bool Obcinaj = false;
};

inline constexpr tZaokraglenie doGroszy{0.01L, 2};
inline constexpr tZaokraglenie doDziesieciuGroszy{0.1L, 2};
inline constexpr tZaokraglenie doZlotych{1, 0};
inline constexpr tZaokraglenie doSetnych{0.01L, 2};
inline constexpr tZaokraglenie doPelnychProcentow{0, 0, true};

struct tKratka {
    tKratka(const char* podpis, QString nazwa = {}) : Podpis(podpis), Nazwa(std::move(nazwa)) {}

    QString Podpis; ///< printed after the box's number, unless it begins with a number of its own
    QString Nazwa;  ///< a further name of the field, such as "45a"
};

/// An amount behind a printed position, which no page shows. One with the position's own number describes the
/// position among them.
struct tPodpole {
    quint16 Numer = 0;
    QString Etykieta;
    QString Opis; ///< "\n" between its lines
};

/// What stands behind a position: a sub-field with its letter, or without one the position itself.
tPodpole Podpole(int numer, int pozycja, const char* litera, const QString& opis);

/// A text that the rules compose a printed position from; only a board shows it.
struct tSkladowa {
    quint16 Numer = 0;
    QString Podpis;
    QString Klucz; ///< in the position's group
    QString Wzorzec;
};

/// The key of a field that belongs to a group but has no dictionary.
inline constexpr char bezSlownika[] = "-";

/// In the pattern of a comb this is a cell, and any other character is printed between cells.
inline constexpr char16_t kratkaWzorca = '#';
inline constexpr char wzorzecNip[] = "###-###-##-##";
inline constexpr char wzorzecPesel[] = "###########";
inline constexpr char wzorzecRegon[] = "#########-#####";
inline constexpr char wzorzecDaty[] = "##-##-####";
inline constexpr char wzorzecRoku[] = "####";
inline constexpr char wzorzecKodu[] = "##-###";

struct tKomorka {
    tKomorka() = default;
    /// A bare number is an amount without a caption, as most cells of a table are.
    tKomorka(int numer);

    tRodzajKomorki Rodzaj = tRodzajKomorki::Pole;
    quint16 Numer = 0;
    QString Nazwa;       ///< printed in place of the number
    QString Podpis;      ///< the caption
    QString Objasnienie; ///< the instruction
    tTypPola Typ = tTypPola::Tekst;
    tZaokraglenie Zaokraglenie;
    tSkladnikiDaty FormatDaty;
    QString Wzorzec; ///< of a comb, at most 16 characters
    std::vector<tKratka> Kratki;
    int KolumnyKratek = 0; ///< 0: as many as fit
    int IloscLinii = 1;
    bool NaPodpis = false; ///< leaves room to sign by hand
    qreal Szerokosc = 1;   ///< its share of the row; in a table, the number of columns that it spans
    QStringList Klucze;    ///< its dictionaries
    tGrupaPol Grupa;
    std::vector<tPodpole> Podpola;
    std::vector<tSkladowa> Skladowe;

    bool JestPolem() const { return Rodzaj == tRodzajKomorki::Pole; }
    /// The number or name as printed, such as "44".
    QString Pozycja() const;
    /// The position and the caption as printed, such as "12. Nazwisko".
    QString PelnyPodpis() const;
    /// As printed beside the box, counted from 1: "1. podatnik".
    QString PodpisKratki(int kratka) const;
    /// "zł, gr", "zł", "%" or nothing.
    QString Jednostka() const;

    // Each of these answers a changed copy.
    tKomorka Szer(qreal szerokosc) const;
    tKomorka Linie(int ilosc) const;
    tKomorka WKolumnach(int ilosc) const;
    tKomorka Nazwana(const QString& nazwa) const;
    tKomorka Objasniona(const QString& objasnienie) const;
    tKomorka Slownik(const QString& klucz, const tGrupaPol& grupa) const;
    tKomorka ZPodpolami(std::vector<tPodpole> podpola) const;
    tKomorka Zlozona(const tGrupaPol& grupa, std::vector<tSkladowa> skladowe) const;
};

tKomorka Tekst(int numer, const QString& podpis = {});
tKomorka Podpis(int numer, const QString& podpis);
tKomorka Kwota(int numer, const QString& podpis = {}, const QString& objasnienie = {}, tZaokraglenie = doGroszy);
tKomorka Procent(int numer, const QString& podpis = {}, const QString& objasnienie = {}, tZaokraglenie = doSetnych);
tKomorka Liczba(int numer, const QString& podpis, int cyfry = 2);
/// The caption gets "(dzień - miesiąc - rok)".
tKomorka Data(int numer, const QString& podpis);
tKomorka Rok(int numer, const QString& podpis = "Rok");

/// A text written in a comb.
tKomorka Grzebien(int numer, const QString& podpis, const QString& wzorzec);
tKomorka Nip(int numer, const QString& podpis = "Numer Identyfikacji Podatkowej");
tKomorka Pesel(int numer, const QString& podpis = "Numer ewidencyjny PESEL");
tKomorka Regon(int numer, const QString& podpis = "Numer identyfikacyjny REGON");
tKomorka KodPocztowy(int numer);

/// Boxes of which one is ticked. The caption gets "(zaznaczyć właściwy kwadrat):".
tKomorka Wybor(int numer, const QString& podpis, std::vector<tKratka> kratki);
/// Boxes that are ticked independently. With more than one, the caption gets "(zaznaczyć właściwe kwadraty):".
tKomorka Kratki(int numer, const QString& podpis, std::vector<tKratka> kratki);

tKomorka Urzedowa(int numer, const QString& podpis);
tKomorka Ciemna();
tKomorka JakWyzej();

} // namespace opis
