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

} // namespace

Tform_spisNotatek::Tform_spisNotatek(QWidget* rodzic, const TFormularz& formularz, TNrPola zaznaczone)
    : QDialog(rodzic), listaNotatek_(new QTreeWidget(this)) {
    setWindowTitle("Notatki do: " + formularz.DajParamFormul().PelnaNazwaFormularza);
    SkalujOkno(*this);

    listaNotatek_->setObjectName("listaNotatek");
    listaNotatek_->setHeaderLabels({"Pole", "Notatka"});
    listaNotatek_->setRootIsDecorated(false);
    for (int pole = 0; pole <= ostatniePoleFormularza; ++pole) {
        const QString nazwa = formularz.NazwaPola(IdPola(pole));
        if (!formularz.MaNotatke(nazwa))
            continue;
        const QString tekst = formularz.DajNotatke(nazwa).Tekst.replace("\r\n", " ").left(dlugoscLinii);
        auto* linia = new QTreeWidgetItem(listaNotatek_, {nazwa, tekst});
        linia->setData(0, Qt::UserRole, pole);
        if (pole == zaznaczone.Pole)
            listaNotatek_->setCurrentItem(linia);
    }
    listaNotatek_->resizeColumnToContents(0);
    connect(listaNotatek_, &QTreeWidget::doubleClicked, this, &QDialog::accept);

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "Wybierz");
    DodajPrzyciskPomocy(*przyciski, pomocNotatek);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(listaNotatek_);
    uklad->addWidget(przyciski);
    resize(rozmiarOkna);
}

TNrPola Tform_spisNotatek::WybranePole() const {
    const QTreeWidgetItem* linia = listaNotatek_->selectedItems().value(0);
    return IdPola(linia ? linia->data(0, Qt::UserRole).toInt() : 0);
}

void Tform_spisNotatek::accept() {
    if (listaNotatek_->selectedItems().isEmpty())
        platform::ShowInformation("Wpierw ze spisu wybierz notatkę");
    else
        QDialog::accept();
}
