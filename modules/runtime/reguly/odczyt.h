#pragma once

#include "modules/runtime/dostep/pola_formul.h"

#include <initializer_list>

/// Field or box numbers, written as {109, 110}.
using tNumery = std::initializer_list<int>;

/// Reads one document. An empty or unreadable field gives 0, and so does every field of a form that is not there.
/// These are the words that rules are written in, hence the small letters.
class tOdczyt {
public:
    explicit tOdczyt(tPolaFormul& pola, QString alias = {}) : pola_(pola), alias_(std::move(alias)) {}

    /// Also a percentage.
    Real kwota(int pole) const { return pola_.GetKwotaZ(alias_, pole); }
    Real suma(tNumery pola) const { return pola_.SumaKwotZ(alias_, pola); }
    Real sumaOdDo(int pierwsze, int ostatnie) const;
    int numer(int pole) const { return pola_.GetNumerZ(alias_, pole); }

    QString tekst(int pole) const { return pola_.GetTekstZ(alias_, pole); }
    QString teksty(tNumery pola, const QString& separator = " ") const {
        return pola_.TekstyPol(alias_, pola, separator);
    }
    /// Only the filled-in ones, so that no separator stands for an empty field.
    QString wypelnione(tNumery pola, const QString& separator = " ") const;
    bool wypelniono(int pole) const { return !tekst(pole).isEmpty(); }

    /// Invalid when there is none.
    QDate data(int pole) const { return pola_.GetDataZ(alias_, pole); }
    int rok(int pole) const { return data(pole).year(); }
    int miesiac(int pole) const { return data(pole).month(); }

    bool zaznaczono(int pole, int kratka) const { return zaznaczono(pole, {kratka}); }
    /// Any of the boxes.
    bool zaznaczono(int pole, tNumery kratki) const { return pola_.GetTakZ(alias_, pole, kratki); }

protected:
    tPolaFormul& Pola() const { return pola_; }

private:
    tPolaFormul& pola_;
    QString alias_;
};

/// What a document is called in titles and questions: "PIT-28/A - 2000, Nowak Jan". While it names nobody, the symbol
/// alone, since a year, a comma or blanks there would read as a name left out.
QString OpisZNazwiskami(const QString& symbol, const QString& dopisek, const QString& nazwiska);
/// " - 2000" and what stands after the year; " - " while there is no year.
QString DopisekRoku(int rok, const QString& poRoku = ", ");

/// Another member of the set.
class tInnyFormularz : public tOdczyt {
public:
    tInnyFormularz(tPolaFormul& pola, const tStanCzlonka& stan)
        : tOdczyt(pola, stan.Alias), obecny_(stan.Obecny), wlaczony_(stan.Wlaczony) {}

    /// Its amounts count. One that is being detached is still present, with every field empty.
    bool obecny() const { return obecny_; }
    /// Present and not being detached: it is counted, and its texts are taken over.
    bool wlaczony() const { return wlaczony_; }

private:
    bool obecny_;
    bool wlaczony_;
};
