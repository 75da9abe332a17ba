/*
 * Packs a sheet's fields into one block of memory: a header, a table of entries with offsets, then
 * the texts. The total size is worked out along with the offsets, before any memory is taken.
 */
#include "formdoc/dane/blok_wartosci.h"

#include <cstring>

namespace {

constexpr size_t maxRozmiarBloku = 65535;

using tTekstPola = std::pair<quint16, QString>;

std::vector<tTekstPola> TekstyBloku(const TStronica& stronica, tTrybBloku tryb) {
    std::vector<tTekstPola> teksty;
    std::vector<tTekstPola> zastapione;
    for (const tRekordWartosci& rekord : stronica) {
        // A replaced value is not lost: it follows after all the fields, under its number raised
        // by przesuniecieDrugiegoTekstu.
        const bool zastap = tryb == tTrybBloku::ZTekstamiDodatkowymi && rekord.TekstDodatkowy;
        teksty.emplace_back(rekord.Pole, zastap ? *rekord.TekstDodatkowy : rekord.Wartosc);
        if (zastap)
            zastapione.emplace_back(rekord.Pole + przesuniecieDrugiegoTekstu, rekord.Wartosc);
    }
    teksty.insert(teksty.end(), zastapione.begin(), zastapione.end());
    return teksty;
}

size_t RozmiarTekstu(const QString& tekst) {
    // Counts the closing null as well, so "abc" takes 8 bytes.
    return (tekst.size() + 1) * sizeof(QChar);
}

} // namespace

platform::GlobalBlock ZbudujBlokWartosci(const TStronica& stronica, tTrybBloku tryb) {
    const std::vector<tTekstPola> teksty = TekstyBloku(stronica, tryb);
    std::vector<tWpisWartosci> wpisy;
    // The extra entry is the closing one. It has field 0 and the offset just past the last text,
    // and Ilosc leaves it out.
    size_t rozmiar = sizeof(tBlokWartosci) + (teksty.size() + 1) * sizeof(tWpisWartosci);
    for (const auto& [pole, tekst] : teksty) {
        wpisy.push_back({pole, static_cast<quint32>(rozmiar)});
        rozmiar += RozmiarTekstu(tekst);
    }
    wpisy.push_back({0, static_cast<quint32>(rozmiar)});

    platform::GlobalBlock blok;
    if (rozmiar <= maxRozmiarBloku)
        blok = platform::GlobalBlock::OfSize(rozmiar);
    if (!blok)
        return blok;

    std::byte* const poczatek = platform::BlockBytes(blok.Get()).data();
    blok.Record<tBlokWartosci>()->Ilosc = static_cast<quint16>(teksty.size());
    std::memcpy(poczatek + sizeof(tBlokWartosci), wpisy.data(), wpisy.size() * sizeof(tWpisWartosci));
    for (size_t i = 0; i < teksty.size(); ++i)
        std::memcpy(poczatek + wpisy[i].Przesuniecie, teksty[i].second.utf16(), RozmiarTekstu(teksty[i].second));
    return blok;
}
