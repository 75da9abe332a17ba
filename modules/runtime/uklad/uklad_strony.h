#pragma once

#include "contract/rysowanie.h"
#include "modules/runtime/druk/tablice_pol.h"

#include <algorithm>
#include <optional>
#include <vector>

/// The content of every page lies within this size.
inline constexpr int szerokoscStrony = 1900;
inline constexpr int wysokoscStrony = 2800;

/// Entries sorted into one table for each style, as FORMKIT4 takes them. The tables are drawn in the order in which
/// their styles were first used.
template <class Styl, class Wpis>
struct tTablice {
    struct tTablica {
        Styl Cechy;
        std::vector<Wpis> Wpisy;
    };

    void Dodaj(const Styl& styl, Wpis wpis) {
        auto tablica = std::ranges::find(Tablice, styl, &tTablica::Cechy);
        if (tablica == Tablice.end())
            tablica = Tablice.insert(tablica, {styl, {}});
        tablica->Wpisy.push_back(std::move(wpis));
    }

    std::vector<tTablica> Tablice;
};

struct tStylProstokata {
    quint8 KolorLinii = bezKoloru;
    quint8 KolorWypelnienia = bezKoloru; ///< none: hollow

    bool operator==(const tStylProstokata&) const = default;
};

struct tStylRamki {
    QSize Rozmiar;
    quint8 Kolor = bezKoloru;

    bool operator==(const tStylRamki&) const = default;
};

struct tStylWartosci {
    tPismo Pismo;
    tWyrownanieWartosci Wyrownanie{};

    bool operator==(const tStylWartosci&) const = default;
};

struct tStylKratek {
    tPismo Pismo;
    tStylGrzebienia Grzebien;
    quint8 Kolor = bezKoloru; ///< of the lines between the cells

    bool operator==(const tStylKratek&) const = default;
};

struct tStylNapisu {
    bool OpisPola = false; ///< in the layer of field descriptions, not in that of the frames
    quint8 Kolor = bezKoloru;
    int Obrot = 0; ///< 90 reads upwards, 270 downwards

    bool operator==(const tStylNapisu&) const = default;
};

struct tAkapit {
    QString Tekst; ///< "\n" starts a new line
    tPismo Pismo;
    int Odstep = 0; ///< from the paragraph above
};

/// Printed text before it is measured: paragraphs, one under another, that wrap inside their place.
struct tNapis {
    QRect Miejsce;
    std::vector<tAkapit> Akapity;
    Qt::Alignment Polozenie = Qt::AlignLeft | Qt::AlignTop; ///< as the text reads, whichever way it is turned
    tStylNapisu Styl;
};

struct tStylTekstu {
    tPismo Pismo;
    tStylNapisu Napis;

    bool operator==(const tStylTekstu&) const = default;
};

/// All tables of one page. They are drawn in the order of the members.
struct tUkladStrony {
    tObszar Obrys{0, 0, szerokoscStrony, wysokoscStrony};
    tTablice<quint8, tObszar> Obszary; ///< by colour number; a colour that the module lacks is left out
    tTablice<tStylProstokata, tProstokat> Prostokaty;
    tTablice<quint8, tKreska> Kreski; ///< by colour number
    tTablice<tStylRamki, tRamka> Ramki;
    std::vector<tNapis> Napisy;
    tTablice<tStylWartosci, tTekstWPolu> Wartosci;
    tTablice<tStylKratek, tTekstWPolu> Grzebienie;
    tTablice<tWarstwaRysunku, tRysunek> Rysunki;

    std::vector<tTekstDoPola> Opisy;
    std::vector<tKluczPola> Klucze;
    std::vector<tWpisTypu> Typy;
    std::vector<tNazwaPola> Nazwy;

    /// Napisy broken into lines: made by the first paint, and again when the face changes.
    tTablice<tStylTekstu, tTekstStaly> Teksty;
    std::optional<QString> KrojTekstow;
};
