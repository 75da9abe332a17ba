#pragma once

#include "contract/kody_modulu.h"
#include "modules/runtime/opis/opis.h"
#include "modules/runtime/reguly/reguly.h"
#include "modules/runtime/zaleznosci.h"

#include <QMap>
#include <QPoint>
#include <QRgb>

#include <vector>

/// Which questions of the program a module knows.
enum class tGeneracja : quint8 {
    Pierwsza, ///< all
    Druga,    ///< not those about field procedures
    Trzecia,  ///< nor those about sub-fields
};

/// Where the pages lie on the paper, in tenths of a millimetre.
struct tPapier {
    std::vector<QPoint> Polozenia;            ///< of each page on a sheet of its own
    std::vector<QPoint> PolozeniaNaArkuszu;   ///< of each page on a double sheet
    std::vector<std::pair<int, int>> Arkusze; ///< the pages on the two halves of each double sheet; 0 for none
};

struct tZalacznik {
    QString Alias;
    QString Modul;
    QString Opis;
};

/// A field of another form, perhaps of an earlier year, that an amount is carried over from.
struct tRekordPola {
    QString Modul;
    int Pole = 0;
    int Rok = 0;
    int Miesiac = 0;
    bool Domyslny = true;
};

inline constexpr char urzadSkarbowy[] = "01. US - Urząd skarbowy";
inline constexpr char drzewoDeklaracji[] = "Podatek dochodowy - PIT\\Deklaracje";
inline constexpr char drzewoZalacznikow[] = "Podatek dochodowy - PIT\\Załączniki";
inline constexpr char drzewoZgloszen[] = "Rejestracyjne NIP";

/// All that makes a module one particular form. What a form does not have, it leaves out.
struct tDefinicjaFormularza {
    // Identity.
    QString Nazwa;      ///< "F_PIT37"
    QString Skrot;      ///< "PIT37"
    QString PelnaNazwa; ///< with the edition
    QString Tytul;
    QString Urzad = urzadSkarbowy;
    QString MiejsceWDrzewie;
    int Wersja = 0;
    QString Poprzednik; ///< the module of the year before, such as "E_PITD"
    tGeneracja Generacja = tGeneracja::Trzecia;
    std::vector<tKodModulu> Cechy; ///< the questions that the form answers with a plain yes

    // Pages.
    opis::tFormularz Opis;
    tPapier Papier;
    QMap<int, QRgb> Kolory; ///< by number, up to 10; the first three have defaults

    // Rules; see tReguly.
    tProceduraRegul* SprawdzIOblicz = nullptr;
    tProceduraRegul* PoZmianiePola = nullptr; ///< gives fields the texts that are drawn in place of their values
    std::vector<tZakres> KolejnoscObliczen;   ///< without one, by number
    std::vector<tZakres> KolejnoscPol;        ///< for the keyboard
    /// The rules are surveyed for what they read (tOdczytyRegul): that gives the earlier fields that an edit makes
    /// due, and the dependencies on other members beside the copies.
    bool ZaleznosciZRegul = false;

    // What the program asks about a document.
    int PoleRoku = 0;
    int StalyRok = 0; ///< for a form without such a field
    int PoleMiesiaca = 0;
    QString (*OpisDokumentu)(const tOdczyt& dokument) = nullptr;
    /// The name of the export behind the field's button, then a blank and its arguments if any; empty for none.
    QString (*ProceduraPola)(const tOdczyt& dokument, int pole) = nullptr;
    QStringList (*ListaWyboru)(const tOdczyt& dokument, int pole) = nullptr;
    QMap<int, std::vector<tRekordPola>> RekordyPol;

    QStringList MapaPomocy; ///< lines such as "9,10=CB"

    // The set.
    std::vector<tZalacznik> Zalaczniki;
    std::vector<tZaleznosciOd> Zaleznosci;
};

/// Every form module defines this; it is called once, at the program's first question.
tDefinicjaFormularza DefinicjaFormularza();
