#pragma once

#include "contract/dostep_danych.h"
#include "contract/obliczenia.h"
#include "contract/pole.h"
#include "platform/real.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

// What a module hands to every field, result and calculation entry of FORMKIT4.

struct tKontekstDruku;
struct tKontekstPol;

/// How the values of one field are rounded and written.
struct tFormatPola {
    tTypPola Typ = tTypPola::Tekst;
    Real Krok = 0; ///< of rounding; 0 for none
    quint8 PrecyzjaKwot = 2;
    quint8 PrecyzjaProcentow = 4;
    bool Obcinaj = false; ///< cut to a whole number before rounding
    tSkladnikiDaty SkladnikiDaty = pelnaData;
};

struct tOpcjeZapisu {
    bool ZeraKwot = false;
    bool ZeraNumerow = false;
    bool GrupujTysiace = false;
    bool KreskaZaZlotymi = false; ///< an amount without decimals ends in ",-"
};

/// How numbers and dates are written.
struct tZapisLiczb {
    QChar SeparatorDziesietny = u',';
    QChar SeparatorTysiecy = u' '; ///< null for none
    QStringView WzorDaty = u"dd-mm-yyyy";
    QChar SeparatorDaty = u'-';
};

/// NieczytelnaWartosc: a key of the year holds a value that is no number, so no tax is given from the scale.
enum class tStanSkali : quint8 { Dobra = 0, BrakProgu = 1, BrakTekstu = 2, NieczytelnaWartosc = 3 };

/// Beside the kinds of tRodzajKomunikatu: takes the place of the mismatch that was just reported.
inline constexpr tRodzajKomunikatu zamiastNiezgodnosci{10};

struct tZnalezionyTyp {
    quint16 Pole = 0;   ///< for a sub-field, its printed position
    quint16 Strona = 0; ///< 0 when the field has no type
    tFormatPola Format;
};

/// What FORMKIT4 needs to find the types of a module's fields. The module owns it for as long as it is loaded.
struct tPolaModulu {
    QHash<quint16, QString> Pozycje;    ///< the fields that exist, for a program that cannot be asked
    QHash<quint16, QString> Tytuly;     ///< of sub-fields, such as "55a"
    QHash<quint16, quint16> PolaGlowne; ///< the printed position of each sub-field

    quint16 IloscStron = 0;
    void* (*UtworzDruk)() = nullptr;
    void (*InicjujDruk)(tKontekstDruku& kontekst) = nullptr;
    tKontekstDruku* (*DajDruk)(void* druk) = nullptr;
    void (*ZwolnijDruk)(void* druk) = nullptr;
    /// Has the page's painter hand over its table of field types.
    std::function<void(void* druk, quint16 strona)> PrzegladajTypy;

    /// Filled by FORMKIT4, so that the pages are asked about a field only once.
    QHash<quint16, tZnalezionyTyp> ZnaneTypy;
};

struct tKontekstPol {
    // The document.
    tDeskryptorDostepu Dostep;
    const tBlokWartosci* Blok = nullptr; ///< read when Dostep has nothing to call
    const QString* Alias = nullptr;      ///< the member of the set that is read; null for the document itself
    quint16 Stronica = 0;
    bool BezTekstuDodatkowego = false;
    platform::Handle SkalaPodatkowa = 0;
    platform::Handle StawkiZUS = 0;

    // The module.
    tPolaModulu* Modul = nullptr;
    tZapisLiczb Zapis;
    tOpcjeZapisu Opcje;
    void* Wlasciciel = nullptr; ///< for DodajKomunikat
    void (*DodajKomunikat)(tKontekstPol& kontekst, tRodzajKomunikatu rodzaj, const QString& tekst) = nullptr;

    // The field being calculated, and how.
    quint16 Pole = 0;
    tFormatPola Format;
    bool Sprawdzanie = false;     ///< results are compared with the stored value
    bool WedlugIndeksow = false;  ///< a read names the index of Pole's value, and reports it if unreadable
    bool PusteZero = false;       ///< a zero result stays empty even where zero amounts are shown
    bool CicheOdczyty = false;    ///< unreadable values are not reported
    bool BezNiezgodnosci = false; ///< mismatches are not reported
    bool ZeZnakiem = false;       ///< a positive result begins with "+"

    // What came of it.
    bool JestWynik = false;
    std::optional<QString> TekstWyniku; ///< none where the result was only compared
    Real OstatniaKwota = 0;             ///< the last amount result, before rounding
    bool BladOdczytu = false;
    bool BylaNiezgodnosc = false;
    bool SaDzialania = false;
    bool OstatniePole = false; ///< the form has no fields after this one
    tStanSkali StanSkali = tStanSkali::Dobra;

    /// Asks the program about a field, or about an index; 0 without a program to ask.
    std::intptr_t Zapytaj(tPolecenieDostepu polecenie, int pole, const tZapisWartosci* zapis = nullptr) const {
        if (!Dostep.Wywolaj)
            return 0;
        return Dostep.Wywolaj(Dostep.Metoda, {IdPola(pole, Stronica), Alias, polecenie, zapis, BezTekstuDodatkowego});
    }

    /// The answer to a request about the field. The block of the result's text passes to the receiver.
    std::intptr_t Odpowiedz(bool zWynikiem) const {
        tFlagiWyniku flagi;
        flagi.setFlag(tFlagaWyniku::JestWynik, zWynikiem);
        flagi.setFlag(tFlagaWyniku::SaDzialania, SaDzialania);
        flagi.setFlag(tFlagaWyniku::BrakPola, OstatniePole);
        const bool zTekstem = zWynikiem && TekstWyniku && !Sprawdzanie;
        return ZeSlow(flagi.toInt(), zTekstem ? platform::GlobalBlock::OfText(*TekstWyniku).Release() : 0);
    }
};
