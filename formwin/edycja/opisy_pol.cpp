/*
 * Times and places the description of the field being edited. A change of field hides the note and
 * starts a short delay, after which the text is fetched and shown; a mere move of the editor only
 * makes a visible note follow. One global setting governs descriptions in general, and a flag kept
 * here remembers that the person closed the note while among sub-fields.
 */
#include "formwin/edycja/opisy_pol.h"

#include "formdoc/dokument/custom_formul.h"
#include "formdoc/program/dane_globalne.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/edycja/panel_opisu.h"
#include "formwin/edycja/panel_pola.h"
#include "formwin/widok/widok_formularza.h"

#include <chrono>

using namespace std::chrono_literals;

TOpisyPol::TOpisyPol(TEdycjaPol& edycja)
    : QObject(&edycja), edycja_(edycja), panel_(new TPanelOpisu(edycja.Widok().viewport())) {
    zwloka_.setParent(this);
    zwloka_.setObjectName("Timer1");
    zwloka_.setSingleShot(true);
    zwloka_.setInterval(100ms);
    connect(&zwloka_, &QTimer::timeout, this, &TOpisyPol::Pokaz);
    // The current field is read anew at every measurement, so one callback serves all fields.
    panel_->MierzZakrycie(
        [&edycja](const QRect& obszar) { return edycja.Widok().Zakrycie(obszar, edycja.Pole().Klucz); });
    connect(panel_, &TPanelOpisu::Zamknieto, this, &TOpisyPol::Przelacz);
    connect(&edycja, &TEdycjaPol::OnUstawPole, this, &TOpisyPol::PoZmianiePola);
    connect(&edycja, &TEdycjaPol::ZmianaPanelu, this, &TOpisyPol::PoZmianiePanelu);
}

// The setting must be worked out before Pokaz hides the panel. With descriptions off and a
// sub-field's note open, the first call leaves the setting off and closes the note; a second finds
// it hidden and switches descriptions on.
void TOpisyPol::Przelacz() {
    bool& pokazuj = DaneGlobalne().PokazujOpisyPol;
    // Another window may have switched them off while this one was still showing its own.
    pokazuj = !pokazuj && panel_->isHidden();
    zamknietyPrzyPodpolu_ = !pokazuj && edycja_.JestPodpolem();
    Pokaz();
}

bool TOpisyPol::OpisWidoczny() const {
    const TPanelPola* pole = edycja_.WidocznyPanel();
    if (!pole || !pole->geometry().intersects(pole->parentWidget()->rect()))
        return false;
    return DaneGlobalne().PokazujOpisyPol || (edycja_.JestPodpolem() && !zamknietyPrzyPodpolu_);
}

void TOpisyPol::Pokaz() {
    panel_->hide();
    if (!OpisWidoczny())
        return;
    // An empty description leaves the panel hidden, as it already is from the first step.
    const tBiezacePole& pole = edycja_.Pole();
    const QStringList linie = edycja_.Widok().Dokument()->DajOpisPola(pole.Klucz.Pole, pole.Kratka, pole.Strona);
    const QString opis = linie.join('\n').trimmed();
    const QRect edytor = edycja_.WidocznyPanel()->geometry();
    // Scrolled a little, the page makes room below the field, where the note hides what comes next.
    if (!opis.isEmpty() && !panel_->Pokaz(opis, edytor))
        edycja_.Widok().PokazObszar(panel_->ZMiejscemPonizej(edytor));
}

// Leaving the sub-fields forgets that their note was closed. Hiding the panel first makes the next
// call take the delayed path instead of moving the old text to the new field.
void TOpisyPol::PoZmianiePola() {
    if (!edycja_.JestPodpolem())
        zamknietyPrzyPodpolu_ = false;
    panel_->hide();
    PoZmianiePanelu();
}

// Starting a running timer again restarts its 100 ms. The answer of UstawPrzy is not used here, so
// following the editor never asks for a scroll by itself.
void TOpisyPol::PoZmianiePanelu() {
    if (!OpisWidoczny())
        panel_->hide();
    else if (panel_->isHidden())
        zwloka_.start();
    else
        panel_->UstawPrzy(edycja_.WidocznyPanel()->geometry());
}
