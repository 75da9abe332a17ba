#include "formwin/komunikaty/miejsce_okna.h"

#include "arvlib/controls/okna.h"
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
    return NaEkranie(okno).adjusted(margines, 0, -margines, 0) & NaEkranie(*okno.window());
}

QRect MiejsceOknaBledow(const TOknoFormularza& okno) {
    const QRect strona = ObszarStrony(okno);
    const QRect panel = okno.ObszarPaneluNarzedzi();

    QRect miejsce = QRect(strona.topRight() + QPoint(odstep, 0), najwiekszeObok) & okno.screen()->availableGeometry();
    if (miejsce.width() >= najmniejszaSzerokosc) {
        if (miejsce.intersects(panel))
            miejsce.setBottom(panel.top() - odstep);
        return miejsce;
    }
    miejsce.setSize(rozmiarNaStronie);
    miejsce.moveBottomLeft(strona.bottomLeft());
    miejsce.setRight(std::min(miejsce.right(), panel.left() - odstep));
    return miejsce;
}
