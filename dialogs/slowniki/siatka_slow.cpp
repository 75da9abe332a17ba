/*
 * Shows a dictionary's words as list rows that can be edited in place. UstawSlowa fills the rows
 * and DajSlowa reads them back, while Edytuj, Dopisz and Usun all end in an open editor on the
 * current row. The edit triggers double as the state flag: NoEditTriggers means that nothing is
 * being edited, and ZakonczEdycje returns at once on it. A row may stay empty while the list is in
 * use, because reading drops it.
 */
#include "dialogs/slowniki/siatka_slow.h"

#include "arvlib/core/slownik.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>

namespace {

class TylkoPoprawneSlowo : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& tekst, int&) const override {
        // Spaces at the ends pass, as the readers trim them too. There is no Intermediate answer,
        // so a keystroke that spoils the word is refused at once and beeps.
        const QString slowo = tekst.trimmed();
        return slowo.isEmpty() || TARVDict::CzyPoprawneSlowo(slowo) ? Acceptable : Invalid;
    }
};

class EdytorWiersza : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* edytor = new QLineEdit(rodzic);
        edytor->setValidator(new TylkoPoprawneSlowo(edytor));
        connect(edytor, &QLineEdit::inputRejected, edytor, platform::Beep);
        return edytor;
    }

    QSize sizeHint(const QStyleOptionViewItem& wyglad, const QModelIndex& indeks) const override {
        constexpr int ramkaEdytora = 6;
        return {QStyledItemDelegate::sizeHint(wyglad, indeks).width(), wyglad.fontMetrics.height() + ramkaEdytora};
    }
};

} // namespace

TSiatkaSlow::TSiatkaSlow(QWidget* rodzic) : QListWidget(rodzic) {
    setItemDelegate(new EdytorWiersza(this));
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    // The list is not its own ancestor, so focus coming to the list itself also ends the editing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nowy) {
        if (nowy && !isAncestorOf(nowy))
            ZakonczEdycje();
    });
}

void TSiatkaSlow::UstawSlowa(const QStringList& slowa) {
    ZakonczEdycje();
    clear();
    for (const QString& slowo : slowa)
        DodajWiersz(slowo);
    setCurrentRow(0);
}

QStringList TSiatkaSlow::DajSlowa() const {
    QStringList slowa;
    for (int wiersz = 0; wiersz < count(); ++wiersz)
        slowa << item(wiersz)->text().trimmed();
    slowa.removeAll(QString());
    return slowa;
}

QString TSiatkaSlow::BiezaceSlowo() const {
    return currentItem() ? currentItem()->text().trimmed() : QString();
}

void TSiatkaSlow::Szukaj(const QString& poczatek) {
    const QModelIndexList trafione = model()->match(model()->index(0, 0), Qt::DisplayRole, poczatek);
    if (!trafione.isEmpty())
        setCurrentIndex(trafione.front());
}

void TSiatkaSlow::Edytuj() {
    if (count() == 0)
        DodajWiersz({});
    ZakonczEdycje();
    // Focus and row are set while the triggers are still off: otherwise the focus handler would
    // end the editing, and the row change would open an editor by itself.
    setFocus();
    setCurrentRow(std::max(currentRow(), 0));
    setEditTriggers(AllEditTriggers);
    setAlternatingRowColors(true);
    editItem(currentItem());
}

void TSiatkaSlow::Dopisz(const QString& tekst) {
    ZakonczEdycje();
    // An empty last row is used again, so repeated calls do not pile up blank rows.
    if (count() == 0 || !item(count() - 1)->text().isEmpty())
        DodajWiersz({});
    setCurrentRow(count() - 1);
    currentItem()->setText(TARVDict::CzyPoprawneSlowo(tekst) ? tekst : QString());
    Edytuj();
}

void TSiatkaSlow::Usun() {
    ZakonczEdycje();
    if (currentItem())
        currentItem()->setText({});
    Edytuj();
}

void TSiatkaSlow::ZakonczEdycje() {
    if (editTriggers() == NoEditTriggers)
        return;
    // This has to precede currentChanged, which would otherwise open the editor again.
    setEditTriggers(NoEditTriggers);
    setAlternatingRowColors(false);
    // Qt commits and closes the editor of a row that is being left.
    currentChanged(currentIndex(), currentIndex());
}

void TSiatkaSlow::DodajWiersz(const QString& slowo) {
    auto* wiersz = new QListWidgetItem(slowo);
    wiersz->setFlags(wiersz->flags() | Qt::ItemIsEditable);
    addItem(wiersz);
}
