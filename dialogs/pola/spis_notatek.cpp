/*
 * Lists the fields that have a note and answers with the one picked. UstawFormularz adds a line
 * for each and keeps the field number in its item data, which ZaznaczPole and WybranePole use to
 * get from line to field and back. ZaznaczPole therefore works only after the list is filled.
 */
#include "dialogs/pola/spis_notatek.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "formdoc/dokument/formularz.h"
#include "platform/message_box.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QTreeWidget>

namespace {

constexpr int dlugoscLinii = 255;
constexpr QSize rozmiarOkna(520, 300);

// No line gives 0, which is also the number of the whole form; accept() keeps the two apart by
// refusing an empty selection.
int PoleLinii(const QTreeWidgetItem* linia) {
    return linia ? linia->data(0, Qt::UserRole).toInt() : 0;
}

} // namespace

Tform_spisNotatek::Tform_spisNotatek(QWidget* rodzic) : QDialog(rodzic), listaNotatek_(new QTreeWidget(this)) {
    setWindowTitle("Lista notatek do formularza");
    SkalujOkno(*this);

    listaNotatek_->setObjectName("listaNotatek");
    listaNotatek_->setHeaderLabels({"Pole", "Notatka"});
    listaNotatek_->setRootIsDecorated(false);
    // accept is virtual, so a double click also passes through the check in this class's own
    // accept().
    connect(listaNotatek_, &QTreeWidget::doubleClicked, this, &QDialog::accept);

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "Wybierz");
    DodajPrzyciskPomocy(*przyciski, pomocNotatek);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(listaNotatek_);
    uklad->addWidget(przyciski);
    resize(rozmiarOkna);
}

void Tform_spisNotatek::UstawFormularz(const TFormularz& formularz) {
    setWindowTitle("Notatki do: " + formularz.DajParamFormul().PelnaNazwaFormularza);
    // The loop starts at 0 to take in the note on the whole form, and includes the last field.
    for (int pole = 0; pole <= ostatniePoleFormularza; ++pole) {
        const QString nazwa = formularz.NazwaPola(IdPola(pole));
        if (!formularz.MaNotatke(nazwa))
            continue;
        // Line breaks become spaces before the cut to 255 characters, so "a\r\nb" shows as "a b"
        // on a single line.
        const QString tekst = formularz.DajNotatke(nazwa).Tekst.replace("\r\n", " ").left(dlugoscLinii);
        (new QTreeWidgetItem(listaNotatek_, {nazwa, tekst}))->setData(0, Qt::UserRole, pole);
    }
    listaNotatek_->resizeColumnToContents(0);
}

// A field without a note matches no line, and the selection stays as it was.
void Tform_spisNotatek::ZaznaczPole(TNrPola klucz) {
    for (QTreeWidgetItemIterator linia(listaNotatek_); *linia; ++linia) {
        if (PoleLinii(*linia) == klucz.Pole)
            listaNotatek_->setCurrentItem(*linia);
    }
}

TNrPola Tform_spisNotatek::WybranePole() const {
    return IdPola(PoleLinii(listaNotatek_->selectedItems().value(0)));
}

void Tform_spisNotatek::accept() {
    if (listaNotatek_->selectedItems().isEmpty())
        platform::ShowInformation("Wpierw ze spisu wybierz notatkę");
    else
        QDialog::accept();
}
