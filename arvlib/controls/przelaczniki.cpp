#include "arvlib/controls/przelaczniki.h"

#include <QKeyEvent>
#include <QMouseEvent>

void TCheckBoxARV::mousePressEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->button() == Qt::LeftButton)
        PrzelaczZaZgoda();
    else
        QCheckBox::mousePressEvent(zdarzenie);
}

void TCheckBoxARV::keyPressEvent(QKeyEvent* zdarzenie) {
    if (zdarzenie->key() != Qt::Key_Space)
        QCheckBox::keyPressEvent(zdarzenie);
    else if (!zdarzenie->isAutoRepeat())
        PrzelaczZaZgoda();
}

void TCheckBoxARV::PrzelaczZaZgoda() {
    if (!PrzedClick || PrzedClick())
        click();
}
