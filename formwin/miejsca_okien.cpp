/*
 * Stores one line per form name in the program's INI file and turns it back into a geometry that
 * fits the present area. Saving has to come while the window still holds its document, which
 * supplies the key. Restoring sets only the geometry and reports the maximized flag for the caller
 * to apply.
 */
#include "formwin/miejsca_okien.h"

#include "arvlib/core/ini_file.h"
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/program/katalogi.h"
#include "formwin/okno_formularza.h"

#include <QMdiArea>

#include <algorithm>

namespace {

constexpr char sekcja[] = "oknaFormularzy";
/// Smaller, a window would show nothing of its page.
constexpr QSize najmniejszy(200, 150);

// The default has an invalid rectangle, which both routines below take to mean that nothing usable
// is kept.
struct tMiejsce {
    QRect Prostokat;
    bool Zmaksymalizowane = false;
};

/// "x y width height maximized"
tMiejsce Odczytaj(const QString& nazwaFormularza) {
    const QStringList liczby =
        TIniFile(PlikIniProgramu()).ReadString(sekcja, nazwaFormularza).split(' ', Qt::SkipEmptyParts);
    QList<int> wartosci;
    for (const QString& liczba : liczby) {
        bool jest = false;
        wartosci << liczba.toInt(&jest);
        if (!jest)
            return {};
    }
    // "40 30 800 600 1" is read; "40 30 800 600" gives the default, as does an entry with a word
    // that is not a number.
    if (wartosci.size() != 5)
        return {};
    return {QRect(wartosci[0], wartosci[1], wartosci[2], wartosci[3]), wartosci[4] != 0};
}

} // namespace

void ZapamietajMiejsceOkna(const TOknoFormularza& okno) {
    const TCustomFormul* dokument = okno.Dokument();
    if (!dokument || !okno.mdiArea() || !okno.isVisible() || okno.isMinimized())
        return;
    // A maximized window tells nothing of the size it comes back to.
    const bool zmaksymalizowane = okno.isMaximized();
    // If nothing was kept before, a maximized window has no rectangle to reuse and nothing is
    // written.
    const QRect prostokat = zmaksymalizowane ? Odczytaj(dokument->NazwaFormularza).Prostokat : okno.geometry();
    if (!prostokat.isValid())
        return;
    const QString zapis = QString("%1 %2 %3 %4 %5")
                              .arg(prostokat.x())
                              .arg(prostokat.y())
                              .arg(prostokat.width())
                              .arg(prostokat.height())
                              .arg(zmaksymalizowane ? 1 : 0);
    TIniFile ini(PlikIniProgramu());
    if (ini.ReadString(sekcja, dokument->NazwaFormularza) != zapis)
        ini.WriteString(sekcja, dokument->NazwaFormularza, zapis);
}

std::optional<bool> PrzywrocMiejsceOkna(TOknoFormularza& okno, const QMdiArea& obszar) {
    const TCustomFormul* dokument = okno.Dokument();
    const tMiejsce miejsce = dokument ? Odczytaj(dokument->NazwaFormularza) : tMiejsce{};
    if (!miejsce.Prostokat.isValid())
        return std::nullopt;
    // A smaller screen, or damaged numbers, must not put the window out of reach.
    const QSize widok = obszar.viewport()->size();
    // The bound by the area comes last and so wins over the minimum. A kept "900 50 800 600 0" in
    // a viewport of 1024 by 700 stays 800 by 600, its x is clamped to 224 and its y stays 50.
    const QSize rozmiar = miejsce.Prostokat.size().expandedTo(najmniejszy).boundedTo(widok);
    const QPoint rog(std::clamp(miejsce.Prostokat.x(), 0, std::max(0, widok.width() - rozmiar.width())),
                     std::clamp(miejsce.Prostokat.y(), 0, std::max(0, widok.height() - rozmiar.height())));
    okno.setGeometry(QRect(rog, rozmiar));
    return miejsce.Zmaksymalizowane;
}
