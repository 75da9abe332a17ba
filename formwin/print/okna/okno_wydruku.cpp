/*
 * Lets the person set up and start the print-out of one form. The panel works on the dialog's own
 * engine, wydruk_; Zastosuj puts the page range in order and saves the settings, and Drukuj does
 * the same before it runs the job with the dialog hidden. Afterwards the dialog closes or, when
 * the print-out was called off, comes back.
 */
#include "formwin/print/okna/okno_wydruku.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "formdoc/dokument/formularze.h"
#include "formwin/print/okna/elementy.h"
#include "formwin/print/okna/panel_wydruku.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>

namespace {

constexpr int dlugoscOpisu = 100;

} // namespace

TCustomFormul* TForm_WydrukFormul::Dokument() const {
    return dokument_;
}

// dokument must not be null, since its description is read at once, while rodzic may be. The
// parent is the whole window of rodzic, and it also serves the job as parent while this dialog is
// hidden.
TForm_WydrukFormul::TForm_WydrukFormul(TCustomFormul* dokument, QWidget* rodzic)
    : QDialog(rodzic ? rodzic->window() : nullptr), dokument_(dokument) {
    wydruk_.setObjectName("WydrukFormul1");
    wydruk_.UstawDokument(dokument);
    wydruk_.OpisWydruku = dokument->DajOpis().left(dlugoscOpisu);
    setWindowTitle("Wydruk formularza: " + tStronyFormularza(dokument).PelnaNazwa());

    auto* panel = new TPanelWydruku(wydruk_);
    auto* przyciski = new QDialogButtonBox;
    QPushButton* drukuj = przyciski->addButton("Dru&kuj", QDialogButtonBox::AcceptRole);
    drukuj->setIcon(Ikona("drukuj"));
    przyciski->addButton("&Anuluj", QDialogButtonBox::RejectRole)->setIcon(Ikona("anuluj"));
    QPushButton* zastosuj = przyciski->addButton("Zastosuj", QDialogButtonBox::ApplyRole);
    DodajPrzyciskPomocy(*przyciski, kontekstPomocyWydruku);

    connect(drukuj, &QPushButton::clicked, this, &TForm_WydrukFormul::Drukuj);
    connect(zastosuj, &QPushButton::clicked, this, &TForm_WydrukFormul::Zastosuj);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(panel, &TPanelWydruku::Zajety, this, [panel, przyciski, drukuj](bool zajety) {
        panel->setDisabled(zajety);
        przyciski->setDisabled(zajety);
        drukuj->setFocus();
    });

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(panel);
    uklad->addWidget(przyciski);
    drukuj->setDefault(true);
    drukuj->setFocus();
}

/// The form may have been edited while another window was in front.
void TForm_WydrukFormul::changeEvent(QEvent* event) {
    // This event comes both when the window gains activation and when it loses it; only the gain
    // refreshes the preview.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit wydruk_.OdswiezPodglad();
    QDialog::changeEvent(event);
}

void TForm_WydrukFormul::Zastosuj() {
    const int odStrony = wydruk_.DajParametr(tParametrWydruku::OdStrony);
    // With pages from 5 to 3 the end is raised to 5, so the range becomes page 5 alone.
    if (wydruk_.DajParametr(tParametrWydruku::DoStrony) < odStrony)
        wydruk_.UstawParametr(tParametrWydruku::DoStrony, odStrony);
    wydruk_.ZapiszUstawienia();
}

void TForm_WydrukFormul::Drukuj() {
    if (!DrukarkaWolna())
        return;
    const std::optional<tUlozenie> ulozenie = wydruk_.ZapytajOUlozenie();
    if (!ulozenie)
        return;
    Zastosuj();
    drukuje_ = true;
    // The position is kept because a window that is shown again may be placed elsewhere by the
    // window manager.
    const QPoint miejsce = pos();
    hide();
    UzywajFormularza(dokument_, true);
    const tWynikWydruku wynik = wydruk_.Drukuj(parentWidget(), *ulozenie);
    // The form may be destroyed while the job runs. dokument_ is a QPointer and turns null then,
    // so JestFormularz is asked before the form is marked as printed or the dialog is shown again.
    if (wynik == tWynikWydruku::Wydrukowano && JestFormularz(dokument_))
        dokument_->UstawBylWydruk(true);
    UzywajFormularza(dokument_, false);
    drukuje_ = false;
    // Without a file name nothing began, and the person comes back to the settings.
    if (wynik == tWynikWydruku::Odwolano && JestFormularz(dokument_)) {
        show();
        move(miejsce);
    } else {
        accept();
    }
}
