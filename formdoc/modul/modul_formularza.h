#pragma once

#include "contract/modul.h"
#include "contract/obliczenia.h"
#include "contract/pole.h"
#include "formdoc/dane/klucze_pol.h"

#include <QColor>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <optional>

/// One call of MalujSF. The caller sets the painter's transform to tenths of a millimetre.
struct tMalowanieStrony {
    tIdOkna Okno = 0;
    QPainter* Painter = nullptr;
    QRectF Obcinanie;
    int Strona = 1;
    platform::Handle Dane = 0; ///< tDaneFormul::DajBlokDanych
    tFlagiDruku Flagi;
    quint16 Tag = 0; ///< the field being edited
};

struct tWynikMalowania {
    bool Przerwane = false;
    QPoint PrawyDolny; ///< of the extent drawn
};

/// The two pages that share a sheet of paper; 0 is an empty half.
struct tStronyArkusza {
    int Pierwsza = 0;
    int Druga = 0;
};

struct tPolozeniePola {
    int Strona = 0; ///< 0: the field is on no page
    tRodzajPola Rodzaj = tRodzajPola::Edytor;
    tTypPola Typ = tTypPola::Tekst;
};

struct tTypIFormatPola {
    tTypPola Typ = tTypPola::Tekst;
    tSkladnikiDaty Format = pelnaData;
};

struct tMiejscePola {
    TNrPola Klucz; ///< field 0: none
    int Kratka = 0;

    bool operator==(const tMiejscePola&) const = default;
};

struct tSeparatoryModulu {
    QChar Dziesietny;
    QChar Tysiecy;
};

struct tSpisNazwPol {
    QStringList Linie; ///< field=name
    quint16 OstatniePole = 0;
};

struct tOpcjeWyswietlania {
    bool ZeraKwot = false;
    bool ZeraNumerow = false;
    bool OdstepyTysiecy = false;
    bool KreskaZamiastGroszy = false;
    bool CzesciPomocnicze = false;
};

struct tOdpowiedzOPolu {
    tFlagiWyniku Flagi;
    QString Tekst;
};

struct tKomunikatOPolu {
    QString Tekst;
    quint16 Pole = 0;
    tRodzajKomunikatu Rodzaj{};
};

/// The questions that the program asks through a module's three entries; only here are their parameters packed.
/// It does not keep the library loaded. Without an entry, every answer is 0, false or empty.
/// `dane` is always tDaneFormul::DajBlokDanych, `zadanie` a block of a tZadanieObliczen.
class TModulFormularza {
public:
    using Handle = platform::Handle;

    TModulFormularza() = default;
    explicit TModulFormularza(tDajParamF* dajParamF, tMalujSF* malujSF = nullptr, tDajMinMaxSF* dajMinMaxSF = nullptr)
        : dajParamF_(dajParamF), malujSF_(malujSF), dajMinMaxSF_(dajMinMaxSF) {}

    explicit operator bool() const { return dajParamF_ != nullptr; }
    /// Null when the module cannot paint.
    tMalujSF* MalujSF() const { return malujSF_; }

    // Who the module is. A text that it does not give is a null QString.
    QString TekstInterfejsu() const;
    int NumerInterfejsu() const;
    QString NazwaModulu() const;
    QString Skrot() const;
    QString PelnaNazwa() const;
    QString Tytul() const;
    QString Urzad() const;
    QString MiejsceWDrzewie() const;
    qint16 Wersja() const;
    quint8 FlagiRejestru() const;
    void PodajDateWersjiProgramu(const QDateTime& data) const;

    // What it uses and offers.
    bool UzywaSkaliPodatkowej() const;
    bool UzywaStawekZUS() const;
    bool MaCzesciPomocnicze() const;
    bool PrzekreslaPustePola() const;
    bool MaIndywidualnaSkale() const;
    bool DomyslnieSkalaOgolna() const;
    bool CzcionkiStale() const;
    bool KopiePol() const;
    bool MaPlansze() const;
    tSeparatoryModulu Separatory() const;
    /// The bytes of a resource, such as zasobPlansz; empty when there is none.
    QByteArray Zasob(const QString& nazwa) const;

    // Pages and sheets of paper, counted from 1.
    int IloscStron() const;
    int IloscArkuszy() const;
    int StronNaStronice() const;
    /// The page's offset on its paper: from the first table, or from the one for double sheets.
    QPoint PolozenieStrony(int strona, bool naArkuszu) const;
    tStronyArkusza Arkusz(int arkusz) const;
    /// The module's lines on which pages are printed upside down.
    QStringList OrientacjeStron() const;
    /// QRect(x1, y1, x2 - x1, y2 - y1); empty for a page that the form lacks.
    QRect ZasiegStrony(int strona) const;

    // Painting. Fonts and colours are shared by all documents of the module: set them before each paint.
    tWynikMalowania Maluj(const tMalowanieStrony& malowanie) const;
    void PrzerwijRysowanie(tIdOkna okno) const;
    void UstawCzcionkeTekstow(const QString& nazwa) const;
    void UstawCzcionkePol(const QString& nazwa) const;
    /// Colours are counted from 1.
    int IloscKolorow() const;
    QColor KolorDomyslny(int numer) const;
    bool UstawKolor(int numer, const QColor& kolor) const;

    // Fields. Box 0 means any.
    tPolozeniePola PolozeniePola(quint16 pole, int kratka) const;
    tProstokatPola ProstokatPola(quint16 pole, int kratka) const;
    tMiejscePola PoleWPunkcie(QPoint punkt, int strona) const;
    std::optional<tTypIFormatPola> TypPola(quint16 pole, Handle dane) const;
    QStringList OpisPola(quint16 pole, int kratka, int strona) const;
    QString FormatDaty(quint16 pole) const;
    QStringList ListaWyboru(Handle dane, quint16 pole) const;
    /// A name, then a blank and arguments if there are any.
    QString ProceduraPola(Handle dane, quint16 pole) const;
    std::optional<tSpisNazwPol> NazwyPol() const;
    QStringList AtrybutyPol(Handle dane) const;
    QStringList GrupyTekstow() const;
    QStringList TekstyGrupy(const QString& grupa) const;

    // A document.
    int Rok(Handle dane) const;
    int Miesiac(Handle dane) const;
    QString OpisDokumentu(Handle dane) const;
    QStringList MapaPomocy(Handle dane) const;
    QStringList Aliasy(Handle dane = 0) const;
    QStringList Zaleznosci(Handle dane) const;
    QList<quint16> KolejnoscPol(Handle dane) const;
    QList<quint16> KolejnoscObliczen(Handle dane) const;

    // Calculation.
    void UstawOpcje(const tOpcjeWyswietlania& opcje) const;
    /// For the questions that take a request.
    tOdpowiedzOPolu Zapytaj(tKodModulu pytanie, Handle zadanie, bool flagaDokumentu) const;
    tDzialania NastepneDzialanie() const;
    tZakresPol ZakresDzialania() const;
    std::optional<tKomunikatOPolu> NastepnyKomunikat() const;
    void KoniecObliczen() const;

private:
    std::intptr_t Liczba(tKodModulu kod, std::intptr_t parametr = 0) const;
    QString Tekst(tKodModulu kod, std::intptr_t parametr = 0) const;
    platform::GlobalBlock Blok(tKodModulu kod, std::intptr_t parametr = 0) const;
    QStringList Linie(tKodModulu kod, std::intptr_t parametr = 0) const;

    tDajParamF* dajParamF_ = nullptr;
    tMalujSF* malujSF_ = nullptr;
    tDajMinMaxSF* dajMinMaxSF_ = nullptr;
};
