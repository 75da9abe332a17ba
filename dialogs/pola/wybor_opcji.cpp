/*
 * Parses lines of text=value into options and shows them as a flat list or a tree that narrows as
 * the person types. UstawOpcje fills opcje_ once, and BudujDrzewo makes all items anew from it
 * after a search, so no item pointer may be kept across a rebuild. The choice crosses rebuilds as
 * a value, in zapamietana_. A change of the search text only starts a timer; accept and the key
 * filter rebuild at once if it still runs, so that they act on the list that fits the text.
 */
#include "dialogs/pola/wybor_opcji.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/polozenie_okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "arvlib/core/string_list_ex.h"
#include "formdoc/program/katalogi.h"
#include "platform/message_box.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <chrono>

namespace {

/// A value may begin with a mark, which is no part of it.
constexpr QChar znacznikTytulu{2};
// These are character codes, not digits: a value that starts with the digit "2" keeps it.
constexpr QChar ostatniZnacznik{9};

constexpr int dlugoscSzukanego = 20;
constexpr std::chrono::milliseconds zwloka{200};
constexpr QSize rozmiarOkna(460, 400);
constexpr std::array klawiszeListy{Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                   Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};

// An item with an empty value gives the same result as no item at all.
QString Wartosc(const QTreeWidgetItem* pozycja) {
    return pozycja ? pozycja->data(0, Qt::UserRole).toString() : QString();
}

} // namespace

Tform_wyborOpcji::Tform_wyborOpcji(QWidget* rodzic)
    : QDialog(rodzic), szukaj_(new QLineEdit(this)), lista_(new QTreeWidget(this)) {
    setWindowTitle("Wybór tekstu pola");
    SkalujOkno(*this);

    szukaj_->setObjectName("Edit_szukaj");
    szukaj_->setMaxLength(dlugoscSzukanego);
    szukaj_->installEventFilter(this);
    zwlokaSzukania_.setObjectName("Timer1");
    zwlokaSzukania_.setSingleShot(true);
    // Starting a running timer begins its wait again, so letters typed less than 200 ms apart cost
    // one rebuild.
    connect(szukaj_, &QLineEdit::textChanged, this, [this] { zwlokaSzukania_.start(zwloka); });
    connect(&zwlokaSzukania_, &QTimer::timeout, this, &Tform_wyborOpcji::BudujDrzewo);

    lista_->setObjectName("lista1");
    lista_->setHeaderHidden(true);
    connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* pozycja) {
        // The tree itself opens or shuts an item with children on a double click; accept() would
        // toggle it a second time.
        if (pozycja->childCount() == 0)
            accept();
    });

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "Wybierz");
    DodajPrzyciskPomocy(*przyciski, 0);
    auto* gora = new QFormLayout;
    gora->addRow("&Szukaj:", szukaj_);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(lista_);
    uklad->addWidget(przyciski);
    resize(rozmiarOkna);
    new PolozenieOkna(*this, PlikIniProgramu(), "wyborKodu", PolozenieOkna::Zakres::Pozycja);
}

void Tform_wyborOpcji::UstawOpcje(const QStringList& linie) {
    opcje_.clear();
    for (const QString& linia : linie) {
        const QString tekst = NazwaLinii(linia);
        QString wartosc = WartoscLinii(linia);
        if (wartosc.startsWith(znacznikTytulu)) {
            setWindowTitle(tekst);
            continue;
        }
        if (!wartosc.isEmpty() && wartosc.front() <= ostatniZnacznik)
            wartosc.remove(0, 1);
        // Two blanks before "Alfa" give level 2 and the text "Alfa". A text of blanks alone gets
        // its length as the level and an empty name.
        const qsizetype poziom = std::ranges::find_if(tekst, [](QChar znak) { return znak != ' '; }) - tekst.begin();
        opcje_.push_back({tekst.mid(poziom), wartosc, poziom});
    }
    // One indented option is enough to make the whole list a tree.
    drzewo_ = std::ranges::any_of(opcje_, [](const tOpcja& opcja) { return opcja.Poziom > 0; });
    lista_->setRootIsDecorated(drzewo_);
    BudujDrzewo();
}

void Tform_wyborOpcji::BudujDrzewo() {
    zwlokaSzukania_.stop();
    // Has to be read before clear() removes the items. An empty value leaves the remembered one as
    // it was.
    if (const QString wybrana = WybranaWartosc(); !wybrana.isEmpty())
        zapamietana_ = wybrana;
    lista_->clear();

    const QString szukany = szukaj_->text();
    // The branch from the root to the item added last, with levels. The root's -1 lies below any
    // level, so the loop that cuts the branch back cannot empty it. For levels 0, 1, 2, 1 the last
    // option drops 2 and 1 and hangs under the 0.
    QList<std::pair<qsizetype, QTreeWidgetItem*>> galaz{{-1, lista_->invisibleRootItem()}};
    for (const tOpcja& opcja : opcje_) {
        const bool naglowek = drzewo_ && opcja.Poziom == 0;
        // Also for an item that is left out, lest those under it pass for another's.
        while (galaz.last().first >= opcja.Poziom)
            galaz.removeLast();
        // Headings stay even when nothing under them matches. An empty search text is contained in
        // every text, so it hides nothing.
        if (!naglowek && !opcja.Tekst.contains(szukany, Qt::CaseInsensitive))
            continue;
        auto* pozycja = new QTreeWidgetItem(galaz.last().second, {opcja.Tekst});
        pozycja->setData(0, Qt::UserRole, opcja.Wartosc);
        galaz.append({opcja.Poziom, pozycja});
    }
    // New items start shut, which would keep the matches under them out of sight.
    if (!szukany.isEmpty())
        lista_->expandAll();
    ZaznaczWartosc(zapamietana_);
}

void Tform_wyborOpcji::ZaznaczWartosc(const QString& wartosc) {
    // The first match in tree order wins. An empty or unknown value leaves the selection alone.
    for (QTreeWidgetItemIterator pozycja(lista_); *pozycja && !wartosc.isEmpty(); ++pozycja) {
        if (Wartosc(*pozycja).compare(wartosc, Qt::CaseInsensitive) == 0) {
            // This also opens the items above it.
            lista_->scrollToItem(*pozycja);
            lista_->setCurrentItem(*pozycja);
            return;
        }
    }
}

QString Tform_wyborOpcji::WybranaWartosc() const {
    return Wartosc(lista_->selectedItems().value(0));
}

void Tform_wyborOpcji::accept() {
    if (zwlokaSzukania_.isActive())
        BudujDrzewo();
    QTreeWidgetItem* pozycja = lista_->selectedItems().value(0);
    if (!pozycja)
        platform::ShowInformation("Proszę wybrać pozycję listy");
    else if (pozycja->childCount() > 0)
        pozycja->setExpanded(!pozycja->isExpanded());
    else
        QDialog::accept();
}

bool Tform_wyborOpcji::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    const bool doListy = obiekt == szukaj_ && zdarzenie->type() == QEvent::KeyPress &&
                         std::ranges::count(klawiszeListy, static_cast<QKeyEvent*>(zdarzenie)->key()) > 0;
    if (!doListy)
        return QDialog::eventFilter(obiekt, zdarzenie);
    if (zwlokaSzukania_.isActive())
        BudujDrzewo();
    // The focus stays in the search box while the list moves; returning true keeps the box from
    // acting on Home or End as well.
    QCoreApplication::sendEvent(lista_, zdarzenie);
    return true;
}
