#pragma once

#include "formwin/print/drukarka.h"
#include "formwin/print/opcje_wydruku.h"
#include "formwin/print/pamiec_ustawien.h"
#include "formwin/print/strony_formularza.h"

#include <QObject>
#include <QTimer>

class Tform_TrwaWydruk;

enum class tParametrWydruku {
    IlKolumn = 1,
    IlRzedow,
    OdStrony,
    DoStrony, ///< 0: only the first page
    Skala,
    PrzesWDol,
    PrzesWPrawo,
    IlKopii,
};

/// How the pages of one print-out are put on the paper, when the person was asked because some would not come whole
/// into the printable area. The settings stay as they are.
enum class tUlozenie {
    JakUstawiono,
    Przesuniete, ///< each sheet by as little as brings its pages in
    Dopasowane,  ///< keeping their proportions, and two pages on a landscape sheet
};

/// Prints one document: holds the settings of its form for the chosen printer, draws the preview and runs the job.
/// With two pages a sheet, every "page" here is a double sheet.
class TWydrukFormul : public QObject {
    Q_OBJECT

public:
    explicit TWydrukFormul(QObject* rodzic = nullptr);

    /// Loads the settings and selects all the pages.
    void UstawDokument(TCustomFormul* dokument);
    QString OpisWydruku;

    const tUstawieniaWydruku& Ustawienia() const { return ustawienia_; }
    bool Opcja(TCoWWydruku opcja) const { return ustawienia_.Opcja(opcja); }
    void UstawOpcje(TCoWWydruku opcja, bool wlaczona);
    void SetParametry(TParamWydruku parametry);

    int DajParametr(tParametrWydruku parametr) const;
    tGranice GraniceParametru(tParametrWydruku parametr) const;
    /// Keeps the value within its limits and the range in order. A first page of 0 is the last page.
    void UstawParametr(tParametrWydruku parametr, int wartosc);

    /// Of the range's first page, when each page has its own.
    const tKorektaStrony& Korekta() const { return korekta_; }
    void UstawKorekteWielkosci(Real procentX, Real procentY);
    void UstawPrzesuniecieDrugiej(QPoint milimetry);
    void UstawMarginesy(tMarginesy marginesy);
    void UstawOpcjeSterownika(tOpcjeSterownika opcje);

    QList<QColor> KoloryFormularza() const { return strony_.Kolory(); }
    /// Colours count from 1.
    QColor KolorWydruku(int numer) const { return ustawienia_.Kolory.value(numer - 1); }
    void UstawKolorWydruku(int numer, const QColor& kolor);

    int LiczbaStron() const { return strony_.Ilosc(Opcja(pwDwieStrony)); }
    QRect DajMinMax(int strona) const;

    int BiezacaDrukarka() const { return drukarka_; }
    /// Replaces the settings by those kept for that printer.
    void UstawDrukarke(int indeks);
    /// The printer object serves every open print dialog, so each turns it to its own printer before using it.
    void PrzelaczDrukarke() const;
    /// The printer's own dialog, from which the printer, the copies and the orientation are taken over.
    void PokazUstawieniaSterownika(QWidget* wlasciciel);

    void WczytajUstawienia();
    void ZapiszUstawienia();

    /// The range's first sheet, as large as the area allows, as it prints when the person is not asked. Where a page
    /// would not come whole into the printable area, the preview says so.
    void RysujPodglad(QPainter& painter, const QRectF& obszar);

    /// Where a page of the range would not come whole into the printable area, asks whether to move the pages, fit
    /// them or print them as they are. Empty when the person called the print-out off.
    std::optional<tUlozenie> ZapytajOUlozenie();

    /// The person is told of a failure.
    tWynikWydruku Drukuj(QWidget* rodzic, tUlozenie ulozenie = tUlozenie::JakUstawiono);

signals:
    /// A setting changed.
    void AktualizujKontrolki();
    /// Follows a change of settings; after a typed number only when the typing pauses.
    void OdswiezPodglad();

private:
    struct tKartkaWydruku;

    void WczytajUstawieniaDrukarki();
    void WybierzWszystkieStrony();
    void PrzejdzDoStrony(int strona);
    void WczytajKorekte();
    void ZapiszKorekte();
    void Zmieniono();

    tKartkaWydruku PrzygotujKartke(int strona, tUlozenie ulozenie = tUlozenie::JakUstawiono) const;
    void RysujStrone(QPainter& painter, const tKartkaWydruku& kartka, tFlagiDruku flagi) const;
    tPrzebiegi Przebiegi() const;
    void DrukujPrzebieg(const QList<int>& strony, tUlozenie ulozenie, Tform_TrwaWydruk& postep);
    void DrukujStrone(int strona, tUlozenie ulozenie);

    tStronyFormularza strony_;
    tPamiecUstawien pamiec_;
    tUstawieniaWydruku ustawienia_;
    tKorektaStrony korekta_;
    int drukarka_ = -1;
    int ilKolumn_ = 1;
    int ilRzedow_ = 1;
    int odStrony_ = 1;
    int doStrony_ = 1;
    QTimer zegarPodgladu_;
};
