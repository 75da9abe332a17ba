#pragma once

#include "contract/kontekst_druku.h"
#include "contract/kontekst_pol.h"

#include <QDate>

#include <bitset>
#include <span>

// The entries of FORMKIT4 that do not draw. The type tGetKwota belongs to the entry GETKWOTA, and so on.
// An invalid QDate is no date.

inline constexpr int wersjaUslug = 30;

/// What a zero result looks like where zero amounts are shown.
enum class tTrybKwoty : quint16 { ZZerem = 1, BezZera = 2 };

enum class tCzescDaty : quint16 { Rok = 1, Miesiac = 2, Dzien = 3 };

/// Bit n stands for box n.
using tKratki = std::bitset<256>;

// Fields and their types.
using tNrPolaTx = QString(tKontekstPol& kontekst, quint16 pole) noexcept;
using tJestPole = bool(tKontekstPol& kontekst, quint16 pole) noexcept;
using tSearchPole = bool(tKontekstPol& kontekst, quint16 pole, int& indeks) noexcept;
/// Loads the field's format into the context. `druk` is a page object to use, or null.
using tSzukajTypPola = bool(tKontekstPol& kontekst, quint16 pole, void* druk, quint16& strona) noexcept;
using tUstawTypPola = void(tKontekstPol& kontekst, quint16 pole) noexcept;

// Reading: an empty or unreadable value gives 0.
using tGetTekst = QString(tKontekstPol& kontekst, quint16 pole) noexcept;
using tGetKwota = Real(tKontekstPol& kontekst, quint16 pole) noexcept;
using tGetNumer = qint32(tKontekstPol& kontekst, quint16 pole) noexcept;
/// Whether any of the boxes is ticked.
using tGetTak = bool(tKontekstPol& kontekst, quint16 pole, std::span<const int> kratki) noexcept;
using tGetData = QDate(tKontekstPol& kontekst, quint16 pole) noexcept;
/// No date counts as day 0 of the calendar, 30 December 1899.
using tGetData_ = int(tKontekstPol& kontekst, quint16 pole, tCzescDaty czesc) noexcept;

// Writing any field at once.
using tSetTekst = void(tKontekstPol& kontekst, quint16 pole, const QString& tekst) noexcept;
using tSetKwota = void(tKontekstPol& kontekst, quint16 pole, Real kwota) noexcept;

// The result of the field being calculated.
using tSetWynikKwota = void(tKontekstPol& kontekst, tTrybKwoty tryb, Real kwota) noexcept;
using tSetWynikProcent = tSetWynikKwota;
using tSetWynikTekst = void(tKontekstPol& kontekst, const QString& tekst) noexcept;
/// Adds a formula to the result given before.
using tSetWynikWzor = tSetWynikTekst;
using tSetWynikTak = void(tKontekstPol& kontekst, const tKratki& kratki) noexcept;
using tSetWynikNumer = void(tKontekstPol& kontekst, qint32 numer) noexcept;
using tSetWynikNumerZFlaga = void(tKontekstPol& kontekst, quint16 flaga, qint32 numer) noexcept;
using tSetWynikData = void(tKontekstPol& kontekst, QDate data) noexcept;
using tSetBlad = void(tKontekstPol& kontekst, tRodzajKomunikatu rodzaj, const QString& tekst) noexcept;

// Conversions.
using tTrf = QString(const tKontekstPol& kontekst, Real liczba, int szerokosc, int miejscaDziesietne) noexcept;
using tKwotaNaTekst = QString(const tKontekstPol& kontekst, Real kwota) noexcept;
using tProcNaTekst = tKwotaNaTekst;
/// `kod` is 0, or the position at which reading failed.
using tTekstNaKwote_a = Real(const QString& tekst, int& kod, QChar dziesietny, QChar tysiecy) noexcept;
/// To the step of the field being calculated, halves away from zero.
using tZaokraglij = Real(const tKontekstPol& kontekst, Real liczba) noexcept;
using tDajFormatDaty = QString(const QString& wzor, QChar separator, tSkladnikiDaty skladniki) noexcept;
/// Makes the display form of a typed value its result; answers as tKodModulu::Formatuj.
using tFormatujPole = std::intptr_t(tKontekstPol& kontekst, const tZadanieObliczen& zadanie) noexcept;

// Tax and contributions, neither of them rounded.
enum class tSkladka : quint8 { Emerytalna, Rentowa, Chorobowa, Wypadkowa, FunduszPracy, FGSP, Zdrowotna };

/// Who pays, and whether the contribution or only the payer's share in percent is wanted.
enum class tPlatnik : quint8 {
    CalaStawka, ///< the total rate in percent
    Ubezpieczony,
    UdzialUbezpieczonego,
    Platnik,
    UdzialPlatnika,
    Budzet,
    UdzialBudzetu,
    Fundusz,
    UdzialFunduszu,
    FunduszKoscielny,
    UdzialFunduszuKoscielnego,
};

using tOblPodDoch = Real(tKontekstPol& kontekst, Real podstawa, int rok) noexcept;
using tOblSkladkeZUS = Real(tKontekstPol& kontekst, Real podstawa, int rok, int miesiac, tSkladka skladka,
                            tPlatnik platnik, int wariant) noexcept;

// Services.
class TIniFile;

using tWersja = int() noexcept;
/// Tells the library that a module is going. This FORMKIT4 has no need to know, and so no such entry.
using tZakoncz = void() noexcept;
using tUsunPictures = void(tPamiecRysunkow* rysunki) noexcept;
/// Makes a font file available for as long as the library is loaded.
using tDodajCzcionke = void(const QString& plik) noexcept;
/// What is not handed to INIDESTROY is written back and freed with the library.
using tIniCreate = TIniFile*(const QString& plik) noexcept;
using tIniDestroy = void(TIniFile* ini) noexcept;
using tIniReadString = QString(TIniFile* ini, const QString& sekcja, const QString& klucz,
                               const QString& domyslna) noexcept;
using tIniWriteString = void(TIniFile* ini, const QString& sekcja, const QString& klucz,
                             const QString& wartosc) noexcept;
/// The section's lines, each ending in CR LF, cut to `rozmiar` characters.
using tIniReadSectionValues = void(TIniFile* ini, const QString& sekcja, QString* bufor, int rozmiar) noexcept;
using tIniWriteSectionValues = void(TIniFile* ini, const QString& sekcja, const QString* linie) noexcept;
