/*
 * Measures, finds and draws boxes that are marked according to the value of their field. The entry
 * point calls the three steps in turn, and the context's flags let at most one of them act. All
 * boxes of a call share one size, while shape, thickness and place belong to the entry.
 */
#include "formkit/rysowanie/plotno.h"
#include "formkit/rysowanie/przebieg.h"
#include "formkit/rysowanie/wartosci.h"
#include "formkit/rysowanie/wejscia.h"

namespace {

/// A value has a character for each box, counted from its second. One of a single character is a set of bits.
bool Zaznaczona(const QString& wartosc, quint8 kratka) {
    // The code 5, binary 101, marks boxes 0 and 2; the longer value "001" marks box 2. An empty
    // value marks none.
    constexpr int bitowZnaku = 8;
    if (wartosc.size() == 1)
        return kratka < bitowZnaku && (wartosc[0].unicode() >> kratka & 1);
    return kratka < wartosc.size() && wartosc[kratka] == '1';
}

void Szukaj(tKontekstDruku& kontekst, std::span<const tRamka> tablica, QSize rozmiar) {
    const auto wpis = std::ranges::find_if(tablica, [&](const tRamka& ramka) {
        if (kontekst.SzukaniePunktem)
            return QRect({ramka.X, ramka.Y}, rozmiar).contains(kontekst.Punkt) ||
                   ramka.Komorka.contains(kontekst.Punkt);
        // With a Kratka of 0 in the context, the first entry of the field in table order is the
        // one found.
        return ramka.Pole == kontekst.Pole && (kontekst.Kratka == 0 || kontekst.Kratka == ramka.Kratka);
    });
    if (wpis == tablica.end())
        return;
    kontekst.Znaleziono = true;
    kontekst.Rodzaj = tRodzajPola::Przelacznik;
    kontekst.Pole = wpis->Pole;
    kontekst.Kratka = wpis->Kratka;
    kontekst.Typ = wpis->Niezalezna ? tTypPola::WieleKratek : tTypPola::JednaKratka;
    // After a search the last two numbers are the width and height, where measuring puts the far
    // corner: a box of 12 by 10 at (100, 50) gives {100, 50, 12, 10}.
    kontekst.Zasieg = {wpis->X, wpis->Y, rozmiar.width(), rozmiar.height()};
}

void Rysuj(tPlotno& plotno, const tRamka& ramka, const QRectF& miejsce) {
    // The sign is dropped and 0 counts as 1, so -2 draws as 2.
    const qreal grubosc = std::max(1, std::abs(ramka.Grubosc));
    const QRectF wnetrze = miejsce.adjusted(grubosc, grubosc, -grubosc, -grubosc);
    const bool kwadrat = ramka.Ksztalt == tKsztaltRamki::Kwadrat;
    const bool kolo = ramka.Ksztalt == tKsztaltRamki::Kolo;

    // The white ground goes first, so that the frame and the mark lie on top of it.
    if (plotno.Flaga(tFlagaDruku::BialePola)) {
        if (kwadrat)
            plotno.Wypelnij(wnetrze, Qt::white);
        else if (kolo)
            plotno.Owal(miejsce, grubosc, Qt::white, Qt::white);
    }
    if (kwadrat && plotno.Flaga(tFlagaDruku::Ramki))
        plotno.Obrys(miejsce, grubosc, plotno.Kolor(plotno.Kontekst().KolorRamek));

    if (!plotno.Flaga(tFlagaDruku::Wypelnienia) ||
        !Zaznaczona(TekstWyswietlany(plotno.Kontekst(), ramka.Pole), ramka.Kratka))
        return;
    // For a circle the ring itself is the mark, so an unmarked one gets no black line. A cross
    // stays inside the frame's thickness.
    if (kolo)
        plotno.Owal(miejsce, grubosc, Qt::black, Qt::NoBrush);
    else if (kwadrat || ramka.Ksztalt == tKsztaltRamki::SamKrzyzyk)
        plotno.Przekatne(wnetrze, grubosc, Qt::black);
}

} // namespace

void RYSUJRAMKI_A(tKontekstDruku& kontekst, std::span<tRamka> tablica, QSize rozmiar) noexcept {
    const auto miejsceRamki = [&](const tRamka& ramka) { return QRect({ramka.X, ramka.Y}, rozmiar); };
    Zmierz(kontekst, tablica, miejsceRamki, [](tRamka& ramka) { Przeskaluj(ramka.X, ramka.Y, ramka.Grubosc); });
    if (CzySzukac(kontekst))
        Szukaj(kontekst, tablica, rozmiar);
    if (!CzyRysowac(kontekst, tFlagaDruku::Ramki | tFlagaDruku::Wypelnienia))
        return;

    tPlotno plotno(kontekst);
    for (const tRamka& ramka : tablica) {
        // A place supplied by the program wins over the table's. Przerwano is tested after this
        // call, so a break raised during it already keeps this box from being drawn.
        const QRect miejsce = PolozenieOdProgramu(kontekst, ramka.Pole, ramka.Kratka).value_or(miejsceRamki(ramka));
        if (!kontekst.Przerwano && plotno.Widoczny(miejsce))
            Rysuj(plotno, ramka, miejsce);
    }
}
