/*
 * Works out where the message window goes, in screen pixels with its frame counted in.
 * MiejsceOknaBledow first tries the strip to the right of the page and falls back to the page's
 * bottom left corner. ObszarStrony supplies the page area both for that and for the test against
 * other forms.
 */
#include "formwin/komunikaty/miejsce_okna.h"

#include "arvlib/controls/okna.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"

#include <QScreen>

#include <algorithm>

namespace {

constexpr QSize najwiekszeObok(440, 420);
constexpr int najmniejszaSzerokosc = 230;
constexpr QSize rozmiarNaStronie(490, 160);
constexpr int odstep = 8;

} // namespace

QRect ObszarStrony(const TOknoFormularza& okno) {
    // A window that is wider than its page shows it in the middle.
    const int margines = std::max(0, okno.width() - okno.sizeHint().width()) / 2;
    // A window 1000 wide with a hint of 800 loses 100 on each side; the intersection drops what
    // lies outside its top-level window.
    return NaEkranie(okno).adjusted(margines, 0, -margines, 0) & NaEkranie(*okno.window());
}

bool ZaslaniaInnaStrone(const QRect& obszar, const TOknoFormularza& okno) {
    return std::ranges::any_of(ListaOkien(), [&](const TOknoFormularza* inne) {
        return inne != &okno && inne->isVisible() && !inne->isMinimized() && obszar.intersects(ObszarStrony(*inne));
    });
}

QRect MiejsceOknaBledow(const TOknoFormularza& okno, int szerokoscTytulu) {
    const QRect strona = ObszarStrony(okno);
    const QRect panel = okno.ObszarPaneluNarzedzi();
    const int szerokosc = std::max({szerokoscTytulu, najmniejszaSzerokosc, najwiekszeObok.width()});

    QRect miejsce = QRect(strona.topRight() + QPoint(odstep, 0), QSize(szerokosc, najwiekszeObok.height())) &
                    okno.screen()->availableGeometry();
    if (miejsce.intersects(panel))
        miejsce.setBottom(panel.top() - odstep);
    // The strip was cut to the screen, so its width is what is really left: 300 pixels serve a
    // caption of 250, but not one of 320.
    if (miejsce.width() >= std::max(szerokoscTytulu, najmniejszaSzerokosc) && !ZaslaniaInnaStrone(miejsce, okno))
        return miejsce;

    // Its own page gives up a corner, and the tool panel stays in sight beside or below it.
    miejsce = QRect(QPoint(), QSize(std::max(szerokoscTytulu, rozmiarNaStronie.width()), rozmiarNaStronie.height()));
    miejsce.moveBottomLeft(strona.bottomLeft());
    miejsce.setRight(std::min(miejsce.right(), strona.right()));
    if (miejsce.intersects(panel)) {
        // Beside the panel only if the whole caption still fits; otherwise above it.
        if (panel.left() - odstep - miejsce.left() >= szerokoscTytulu)
            miejsce.setRight(panel.left() - odstep);
        else
            miejsce.moveBottom(panel.top() - odstep);
    }
    return miejsce;
}
