#pragma once

#include "formdoc/modul/modul_formularza.h"
#include "platform/library.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>

class tDaneFormul;

/// How a form is shown and printed. The values are kept in the settings.
enum TParametrFormul : quint16 {
    pwTekstySzybkie = 1 << 0,
    pwPochylaCzcionkaDanych = 1 << 1,
    pwWypelnieniaDuzymiLiterami = 1 << 2,
    pwZeraKwotWidoczne = 1 << 3,
    pwWyswOblWPomCzesciach = 1 << 4,
    pwPustePolaPrzekreslone = 1 << 5,
    pwNiePrzekrNaEkranie = 1 << 6,
    pwPrzekrLinia = 1 << 7,
    rezerwa_dla_Przekr = 1 << 8,
    pwodstepyMiedzyTys = 1 << 9,
    pwZakanczanieKwotBezDec = 1 << 10,
    pwNieIndSkalPod = 1 << 11,
    pwZeraNumerowWidoczne = 1 << 12,
    pwNieIndStawkiZUS = 1 << 13,
};
using TParametryFormul = QFlags<TParametrFormul>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TParametryFormul)

inline constexpr int dlugoscNazwyCzcionki = 30;

enum class tListaKolorow { Modulu = 1, Biezace = 2 };
enum class tCzcionkaFormularza { Tekstow = 1, Pol = 2 };

/// A document's module, loaded for as long as this object lives, and the display settings of its form.
class TParamFormul : public QObject {
    Q_OBJECT

public:
    explicit TParamFormul(tDaneFormul& dane) : dane_(dane) {}
    Q_DISABLE_COPY_MOVE(TParamFormul)

    /// Loads a library of the program directory by its bare name and fits the store to it.
    platform::LoadError LadujModul(const QString& nazwaZbioru);
    /// Loads NazwaZbioruDLL and reads the settings.
    platform::LoadError Wczytaj();
    void Zapisz() const;

    const TModulFormularza& Modul() const { return modul_; }
    const platform::Library& Biblioteka() const { return biblioteka_; }
    int NumerInterfejsu() const { return numerInterfejsu_; }
    int IloscStron() const { return iloscStron_; }
    int StronNaStronice() const { return stronNaStronice_; }
    /// Pages are counted from 1, sheets from 0.
    int OblNrStronicy(int strona) const;
    int OblNrStronyWStronicy(int strona) const;

    /// Topics by key, such as "12", "6_2" or "zakdom"; keys are in lower case.
    const QHash<QString, QString>& MapaPomocy() const { return mapaPomocy_; }

    TParametryFormul Parametry() const { return parametry_; }
    bool JestParametr(TParametrFormul parametr) const { return parametry_.testFlag(parametr); }
    void SetParametry(TParametryFormul parametry);

    QString NazwaCzcionkiFormul() const { return czcionkaFormul_; }
    QString NazwaCzcionkiPol() const { return czcionkaPol_; }
    void SetNazwaCzcionki(tCzcionkaFormularza ktora, const QString& nazwa);
    /// The module is shared, so this and PrzekazKolory go before every paint.
    void PrzekazCzcionki() const;

    /// Colours are counted from 1; one that does not exist is black and cannot be set.
    int MaxKolorow() const { return static_cast<int>(koloryModulu_.size()); }
    QColor DajKolor(int numer, tListaKolorow lista) const;
    void UstawKolor(int numer, tListaKolorow lista, const QColor& kolor);
    /// True when the module took it.
    bool UstawKolorWModule(int numer, const QColor& kolor) const { return modul_.UstawKolor(numer, kolor); }
    /// Hands the current colours, or the given ones, to the module; true when it took any.
    bool PrzekazKolory() const { return PrzekazKolory(koloryBiezace_); }
    bool PrzekazKolory(const QList<QColor>& kolory) const;

    QString IniFileName; ///< empty: the settings are neither read nor written
    QString NazwaSekcji = "parametry";
    QString KluczRejestru;   ///< the module's name, such as "F_PIT37"
    QString NazwaFormularza; ///< the short name, which ends the keys of the settings
    QString PelnaNazwaFormularza;
    QString NazwaZbioruDLL;
    int CzasDlaLupy = 500; ///< milliseconds
    bool KopiePol = false; ///< moving between fields goes through their copies

signals:
    /// After SetParametry and SetNazwaCzcionki.
    void Zmiana();

private:
    void WczytajUstawienia();
    QString KluczKoloru(int numer) const;

    tDaneFormul& dane_;
    platform::Library biblioteka_;
    TModulFormularza modul_;
    int numerInterfejsu_ = 0;
    int iloscStron_ = 0;
    int stronNaStronice_ = 1;
    QHash<QString, QString> mapaPomocy_;

    TParametryFormul parametry_;
    QString czcionkaFormul_ = "Arial CE";
    QString czcionkaPol_ = "Arial CE";
    QList<QColor> koloryModulu_;
    QList<QColor> koloryBiezace_;
};

/// A colour as the settings keep it: red + 256 × green + 65536 × blue.
int LiczbaKoloru(const QColor& kolor);
QColor KolorZLiczby(int liczba);
