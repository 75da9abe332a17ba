/*
 * Looks up, for the field named in the context, the joined texts that belong to it, or its type
 * and format. Both lookups leave their results in the context and draw nothing.
 */
#include "formkit/rysowanie/wejscia.h"

#include <algorithm>

void PRZEGLADAJTEKSTYDOPOL_A(tKontekstDruku& kontekst, std::span<const tTekstDoPola> tablica) noexcept {
    constexpr int najdluzszyOpis = 2000;
    QString opis;
    const tTekstDoPola* poprzedni = nullptr;
    for (const tTekstDoPola& wpis : tablica) {
        // A Kratka of 0 on either side stands for the whole field and matches any box.
        const bool innaKratka = wpis.Kratka != 0 && kontekst.Kratka != 0 && wpis.Kratka != kontekst.Kratka;
        if (wpis.Pole != kontekst.Pole || innaKratka)
            continue;
        if (poprzedni)
            opis += poprzedni->GrupaLinii == wpis.GrupaLinii ? "\n" : "\n\n";
        opis += wpis.Tekst;
        poprzedni = &wpis;
    }
    kontekst.OpisPola = platform::GlobalBlock::OfText(opis.left(najdluzszyOpis)).Release();
}

void PRZEGLADAJTYPYPOL_A(tKontekstDruku& kontekst, std::span<const tWpisTypu> tablica) noexcept {
    // The binary search needs the table sorted by Pole in ascending order. When the field is
    // missing, the context keeps its earlier type and format.
    const auto wpis = std::ranges::lower_bound(tablica, kontekst.Pole, {}, &tWpisTypu::Pole);
    kontekst.Znaleziono = wpis != tablica.end() && wpis->Pole == kontekst.Pole;
    if (!kontekst.Znaleziono)
        return;
    kontekst.Typ = wpis->Typ;
    kontekst.KrokZaokraglenia = wpis->KrokZaokraglenia;
    kontekst.Dokladnosc = wpis->Dokladnosc;
    kontekst.Obcinaj = wpis->Obcinaj;
    kontekst.FormatDaty = wpis->FormatDaty;
}
