/*
 * Draws four kinds of table entries: areas, lines, rectangles and pictures. Each entry point
 * passes its layer flag and a small drawing function to one shared template. That template first
 * lets the measuring pass scale the entries or widen the extent, then, in a drawing pass, opens a
 * canvas and hands over the entries that may be seen. Pictures go through a cache that the context
 * points to.
 */
#include "formkit/rysowanie/plotno.h"
#include "formkit/rysowanie/przebieg.h"
#include "formkit/rysowanie/wejscia.h"
#include "platform/message_box.h"
#include "platform/paths.h"

#include <QCoreApplication>

namespace {

constexpr auto miejsceKsztaltu = [](const auto& wpis) { return Prostokat(wpis.X1, wpis.Y1, wpis.X2, wpis.Y2); };

/// The course of all four entries; `rysuj` gets each shape that passes the clip test.
template <class Wpis>
void RysujKsztalty(tKontekstDruku& kontekst, std::span<Wpis> tablica, tFlagaDruku warstwa, auto rysuj) {
    // Measuring needs Pomiar set and CzyRysowac needs it clear, so at most one of the two steps
    // does anything in a call.
    Zmierz(kontekst, tablica, miejsceKsztaltu, [](Wpis& wpis) { Przeskaluj(wpis.X1, wpis.Y1, wpis.X2, wpis.Y2); });
    if (!CzyRysowac(kontekst, warstwa))
        return;
    tPlotno plotno(kontekst);
    for (const Wpis& wpis : tablica)
        if (!kontekst.Przerwano && plotno.Widoczny(miejsceKsztaltu(wpis)))
            rysuj(plotno, wpis);
}

/// A file that cannot be read is reported once, since its name stays in the cache.
QImage DajRysunek(tPamiecRysunkow& pamiec, const tRysunek& wpis) {
    if (const auto znany = pamiec.constFind(wpis.Plik); znany != pamiec.constEnd())
        return *znany;
    // Without ZPliku the name is looked up in the cache alone; if it is missing there, a null
    // image is stored, and nothing is drawn or reported.
    QImage obraz = wpis.ZPliku ? QImage(platform::FindPath(wpis.Plik)) : QImage();
    pamiec.insert(wpis.Plik, obraz);
    if (wpis.ZPliku && obraz.isNull())
        platform::ShowError("Nie znaleziono pliku z rysunkiem: " + wpis.Plik, QCoreApplication::applicationFilePath());
    return obraz;
}

} // namespace

void RYSUJOBSZARY_A(tKontekstDruku& kontekst, std::span<tObszar> tablica, quint8 kolor) noexcept {
    RysujKsztalty(kontekst, tablica, tFlagaDruku::Cieniowanie, [&](tPlotno& plotno, const tObszar& wpis) {
        // kolor counts from 0 but Kolor reads its table from 1, so 2 is passed as 3 to reach
        // Kolory[2].
        plotno.Wypelnij(plotno.Obetnij(miejsceKsztaltu(wpis)), plotno.Kolor(kolor + 1));
    });
}

void RYSUJKRESKI_A(tKontekstDruku& kontekst, std::span<tKreska> tablica) noexcept {
    RysujKsztalty(kontekst, tablica, tFlagaDruku::Ramki, [&](tPlotno& plotno, const tKreska& wpis) {
        // A Grubosc of 1 or less gives way to the context's line width.
        plotno.Kreska(QLineF(wpis.X1, wpis.Y1, wpis.X2, wpis.Y2),
                      wpis.Grubosc > 1 ? wpis.Grubosc : kontekst.GruboscLinii, plotno.Kolor(kontekst.KolorLinii),
                      wpis.Kropkowana ? Qt::DotLine : Qt::SolidLine);
    });
}

void RYSUJRECTANGLE_A(tKontekstDruku& kontekst, std::span<tProstokat> tablica) noexcept {
    const quint8 wypelnienie = kontekst.KolorWypelnienia != bezKoloru ? kontekst.KolorWypelnienia : kontekst.KolorLinii;
    RysujKsztalty(kontekst, tablica, tFlagaDruku::Ramki, [&](tPlotno& plotno, const tProstokat& wpis) {
        const QRectF miejsce = miejsceKsztaltu(wpis);
        const QBrush pedzel(plotno.Kolor(wypelnienie), kontekst.StylWypelnienia);
        const QColor kolor = plotno.Kolor(kontekst.KolorLinii);
        if (wpis.Owal)
            return plotno.Owal(miejsce, wpis.Grubosc, kolor, pedzel);
        // Filled first, because the outline lies inside the same rectangle and would be covered.
        if (pedzel.style() != Qt::NoBrush)
            plotno.Wypelnij(miejsce, pedzel);
        if (wpis.Grubosc > 0)
            plotno.Obrys(miejsce, wpis.Grubosc, kolor);
    });
}

void RYSUJRYSUNKI_A(tKontekstDruku& kontekst, std::span<tRysunek> tablica, tWarstwaRysunku warstwa) noexcept {
    const tFlagaDruku flaga = warstwa == tWarstwaRysunku::Ramki ? tFlagaDruku::Ramki : tFlagaDruku::Cieniowanie;
    RysujKsztalty(kontekst, tablica, flaga, [&](tPlotno& plotno, const tRysunek& wpis) {
        if (!wpis.Plik.isEmpty() && kontekst.Rysunki)
            plotno.Painter().drawImage(miejsceKsztaltu(wpis), DajRysunek(*kontekst.Rysunki, wpis));
    });
}
