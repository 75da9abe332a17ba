/*
 * Builds the right-aligned spin box and the button row that the print dialogs share, so that
 * ranges, suffixes, the accept caption and the help button are set up in one place.
 */
#include "formwin/print/okna/elementy.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"

#include <QSpinBox>

QSpinBox* NowyLicznik(tGranice granice, const QString& przyrostek) {
    auto* licznik = new QSpinBox;
    licznik->setRange(granice.Od, granice.Do);
    licznik->setSuffix(przyrostek);
    licznik->setAlignment(Qt::AlignRight);
    return licznik;
}

QDialogButtonBox* NowePrzyciski(QDialog& okno, int kontekstPomocy) {
    QDialogButtonBox* przyciski = PrzyciskiDialogu(okno, "Akceptuj");
    DodajPrzyciskPomocy(*przyciski, kontekstPomocy);
    return przyciski;
}
