#pragma once

#include "contract/rysowanie.h"
#include "modules/runtime/druk/tablice_pol.h"

#include <span>

/// Gives a context the module's colours, faces and footer, and clears the rest.
void InicjujDruk(tKontekstDruku& kontekst);

/// The owner of a paint context. While it lives it is in ListaDrukow, where its paint can be found and aborted.
class TDruk_Formularz0 {
public:
    TDruk_Formularz0();
    virtual ~TDruk_Formularz0();
    Q_DISABLE_COPY_MOVE(TDruk_Formularz0)

    /// `dane` is the document's access descriptor, or 0 for a blank form. No flags mean all layers.
    void UstawKontekst(tIdOkna okno, QPainter* painter, platform::Handle dane, tFlagiDruku flagi);
    void UstawObcinanie(const QRectF& prostokat);

    tKontekstDruku Kontekst;
};

/// The page object: hands a page's tables to FORMKIT4. A method whose entry is not bound does nothing.
class tDruk_Formularz : public TDruk_Formularz0 {
public:
    void RysujObszary(std::span<tObszar> tablica, quint8 kolor);
    void RysujKreski(std::span<tKreska> tablica);
    void RysujProstokaty(std::span<tProstokat> tablica);
    void RysujTekstyZeStylem(std::span<tTekstStaly> tablica, tPismo pismo, int obrot);
    void RysujTekstyZeStylem2(std::span<tTekstStaly> tablica, tPismo pismo, int obrot);
    void RysujTeksty(std::span<tTekstStaly> tablica, tPismo pismo);
    /// Static texts that belong to the layer of field descriptions.
    void RysujTekstyWarstwy3(std::span<tTekstStaly> tablica, tPismo pismo);
    void RysujRamki(std::span<tRamka> tablica, QSize rozmiar);
    void RysujTekstyWPolach(std::span<tTekstWPolu> tablica, tPismo pismo, tWyrownanieWartosci wyrownanie);
    void RysujTekstyWPolachEx(std::span<tTekstWPolu> tablica, tPismo pismo, tStylGrzebienia styl);
    void RysujRysunki(std::span<tRysunek> tablica, tWarstwaRysunku warstwa);

    /// Adds to the context's Wyniki the names of the groups, or the "field=key" lines of one group.
    void ZbierzTekstyPol(std::span<const tKluczPola> tablica);
    /// Adds to them the "field=name" lines, and keeps NajwiekszePole.
    void ZbierzTekstyPolKrotkie(std::span<const tNazwaPola> tablica);
    void PrzegladajTypyPol(std::span<const tWpisTypu> tablica);
    void PrzegladajTekstyDoPol(std::span<const tTekstDoPola> tablica);

    /// Paints the measured extent white; comes between the measuring and the drawing pass.
    void WybielStrone();
};
