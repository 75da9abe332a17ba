#pragma once

#include "contract/kontekst_druku.h"
#include "contract/pismo.h"
#include "contract/tablice_druku.h"

#include <span>

// The drawing entries of FORMKIT4. Each takes one table and, as the context says, measures it, searches it or
// draws it. Only the scaling pass changes a table.

/// The footer of every page. A static text that begins with one of the first two gives way to the context's own
/// footer, and the address then goes.
inline constexpr char stopkaProgramu[] = "Vexa '2000 - formularze podatkowe";
inline constexpr char stopkaDruku[] = "Wydrukowano programem Vexa '2000";
inline constexpr char adresWStopce[] = "vexa2000.example";

enum class tWarstwaRysunku : quint8 { Ramki = 0, Cieniowanie = 1 };
enum class tWyrownanieWartosci : quint8 { DoLewej = 0, DoPrawej = 1, Srodek = 2 };

struct tStylGrzebienia {
    tWyrownanieWartosci Kolejnosc{};
    bool DopasujDoKratek = false; ///< narrows the font to the cells
    int Przegroda = 0;            ///< the width of the lines between cells; 0: none

    bool operator==(const tStylGrzebienia&) const = default;
};

/// Here the colour counts from 0.
using tRysujObszary = void(tKontekstDruku&, std::span<tObszar>, quint8 kolor) noexcept;
using tRysujKreski = void(tKontekstDruku&, std::span<tKreska>) noexcept;
using tRysujRectangle = void(tKontekstDruku&, std::span<tProstokat>) noexcept;
using tRysujRysunki = void(tKontekstDruku&, std::span<tRysunek>, tWarstwaRysunku) noexcept;
using tRysujRamki = void(tKontekstDruku&, std::span<tRamka>, QSize rozmiar) noexcept;
using tRysujTeksty = void(tKontekstDruku&, std::span<tTekstStaly>, tPismo) noexcept;
using tRysujTekstyWPolach = void(tKontekstDruku&, std::span<tTekstWPolu>, tPismo, tWyrownanieWartosci) noexcept;
using tRysujTekstyWPolachEx = void(tKontekstDruku&, std::span<tTekstWPolu>, tPismo, tStylGrzebienia) noexcept;

/// Leaves the description of the context's field and box in OpisPola; an empty text when there is none.
using tPrzegladajTekstyDoPol = void(tKontekstDruku&, std::span<const tTekstDoPola>) noexcept;
/// Sets Znaleziono, and with it the type of the context's field.
using tPrzegladajTypyPol = void(tKontekstDruku&, std::span<const tWpisTypu>) noexcept;

/// The entries as a module binds them, each under its name here followed by "_a"; null when not bound.
struct tWejsciaRysowania {
    tRysujObszary* RysujObszary = nullptr;
    tRysujKreski* RysujKreski = nullptr;
    tRysujRectangle* RysujRectangle = nullptr;
    tRysujTeksty* RysujTeksty = nullptr;
    tRysujRamki* RysujRamki = nullptr;
    tRysujTekstyWPolach* RysujTekstyWPolach = nullptr;
    tRysujTekstyWPolachEx* RysujTekstyWPolachEx = nullptr;
    tPrzegladajTekstyDoPol* PrzegladajTekstyDoPol = nullptr;
    tPrzegladajTypyPol* PrzegladajTypyPol = nullptr;
    tRysujRysunki* RysujRysunki = nullptr;
};
