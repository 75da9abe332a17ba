#pragma once

#include "formdoc/dokument/lista_bledow.h"
#include "formdoc/modul/modul_formularza.h"
#include "formdoc/obliczenia/kolejnosc_obliczen.h"

#include <optional>

class TCustomFormul;

/// Asks the module, whose order may depend on the values, and fits the document's limits to it.
TKolejnoscObliczen KolejnoscObliczen(TCustomFormul& formularz);

/// All that a module answered about one field.
struct tOdpowiedzModulu {
    std::optional<QString> Wynik;
    QString Wzor;                  ///< the formula that came with the result
    bool WynikJestTekstem = false; ///< and so leaves no room for a formula
    bool ZInnegoDokumentu = false; ///< the module read another member of the set
    bool KoniecPol = false;
    QList<tZakresPol> DoPrzeliczenia;
};

/// One run's conversation with a document's module: lends it the request and the tax tables, and takes its
/// answers apart. The module sees only values, never second texts.
class TRozmowa {
public:
    /// `zagniezdzenie` counts the conversations of the document; the outermost tells the module when it ends.
    TRozmowa(TCustomFormul& formularz, int& zagniezdzenie, TNrPola zmienione);
    ~TRozmowa();
    Q_DISABLE_COPY_MOVE(TRozmowa)

    TCustomFormul& Formularz() const { return formularz_; }
    const TKolejnoscObliczen& Kolejnosc() const { return kolejnosc_; }

    /// Makes the sheet current and lets the module survey the document, as it must before other questions and
    /// after serving another document. Answers the earlier fields that the edit makes due.
    QList<tZakresPol> Rozpocznij(int stronica);
    /// The fields that would be due had this one been edited. Rozpocznij must follow.
    QList<tZakresPol> ZalezneOd(quint16 pole);

    /// About a field of the current sheet.
    tOdpowiedzModulu Zapytaj(tKodModulu pytanie, quint16 pole);
    /// About the field at that place. A module without an order may answer that the order ends there.
    tOdpowiedzModulu ZapytajOMiejsce(tKodModulu pytanie, int miejsce);
    TNrPola Klucz(quint16 pole) const;

    /// Adds the module's pending messages, as those of the current sheet.
    void OdbierzKomunikaty(TListaBledow& lista);
    void PominKomunikaty();

private:
    tOdpowiedzModulu Zapytaj(tKodModulu pytanie, quint16 pole, TNrPola zmienione);
    void OdbierzDzialania(tOdpowiedzModulu& odpowiedz, bool poStaremu);

    TCustomFormul& formularz_;
    const TModulFormularza& modul_;
    int& zagniezdzenie_;
    TNrPola zmienione_;
    quint16 poprzedniaStronica_;
    quint16 stronica_ = 0;
    TKolejnoscObliczen kolejnosc_;
    platform::GlobalBlock skala_;
    platform::GlobalBlock stawki_;
    platform::GlobalBlock zadanie_;
};
