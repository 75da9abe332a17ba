/*
 * Asks the person to choose from a list of texts, by selection or by check boxes, and answers with
 * positions in the caller's list. Rows may be sorted for display, so each carries its original
 * position in Qt::UserRole, and DajWybrane reads that instead of the row number.
 */
#include "dialogs/slowniki/lista_wyboru.h"

#include "arvlib/controls/lista_kratek.h"
#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "platform/collation.h"
#include "platform/message_box.h"

#include <QBoxLayout>
#include <QDialogButtonBox>

#include <algorithm>
#include <numeric>

Tform_listaWyboru::Tform_listaWyboru(QWidget* rodzic, const QString& tytul, const QStringList& teksty,
                                     tOpcjeListy opcje)
    : QDialog(rodzic), listaTekstow_(new TARVCheckListBox(this)), zKratkami_(opcje.ZKratkami) {
    setWindowTitle(tytul.isEmpty() ? "Wybór" : tytul);

    // Positions are sorted, not texts: for "Wola", "Adamów" the order becomes 1, 0, and the first
    // row shows "Adamów" but carries 1.
    QList<int> kolejnosc(teksty.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    if (opcje.Sortowana)
        std::ranges::sort(kolejnosc, [&](int a, int b) { return platform::CompareTexts(teksty[a], teksty[b]) < 0; });
    for (const int indeks : kolejnosc)
        (new QListWidgetItem(teksty[indeks], listaTekstow_))->setData(Qt::UserRole, indeks);
    listaTekstow_->setObjectName("listaTekstow");
    listaTekstow_->SetCheckList(zKratkami_);
    // Wybrany is a position in the caller's list and has to be turned into a row; in that example
    // 0 is row 1. A position that is not in the list gives -1, which leaves no row current.
    listaTekstow_->setCurrentRow(static_cast<int>(kolejnosc.indexOf(opcje.Wybrany)));
    connect(listaTekstow_, &QListWidget::doubleClicked, this, &QDialog::accept);

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Wybierz");
    DodajPrzyciskPomocy(*przyciski, 0);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(listaTekstow_);
    uklad->addWidget(przyciski);
    SkalujOkno(*this);
    // Wide enough for a caption that is a whole question.
    constexpr QSize rozmiar(400, 320);
    resize(rozmiar);
}

// The result follows the order of the rows, so with sorting the positions need not ascend.
QList<int> Tform_listaWyboru::DajWybrane() const {
    QList<int> wybrane;
    for (int wiersz = 0; wiersz < listaTekstow_->count(); ++wiersz) {
        const QListWidgetItem* pozycja = listaTekstow_->item(wiersz);
        if (zKratkami_ ? listaTekstow_->Checked(wiersz) : pozycja->isSelected())
            wybrane << pozycja->data(Qt::UserRole).toInt();
    }
    return wybrane;
}

void Tform_listaWyboru::accept() {
    if (DajWybrane().isEmpty()) {
        platform::ShowInformation(zKratkami_ ? "Żadna pozycja nie została zaznaczona." : "Wpierw proszę wybrać tekst");
        // With check boxes an empty choice is accepted after the message; without them the dialog
        // stays open until a text is selected.
        if (!zKratkami_)
            return;
    }
    QDialog::accept();
}

QList<int> ListaWyboru(QWidget* rodzic, const QString& tytul, const QStringList& teksty, tOpcjeListy opcje) {
    const OknoModalne<Tform_listaWyboru> okno(rodzic, tytul, teksty, opcje);
    // Cancelling gives an empty list, which with check boxes looks the same as accepting with
    // nothing checked.
    return okno->exec() == QDialog::Accepted ? okno->DajWybrane() : QList<int>();
}
