/*
 * Builds the about box and shows it after the page about the edition. Tform_info stacks the header
 * from Naglowek, the contact rows from Kontakty and the buttons, all in bold. A press on the first
 * author's name opens a second dialog with a poem on top of it. Both dialogs are modal, so
 * PokazOProgramie returns only when the person has closed everything.
 */
#include "shell/okienka/o_programie.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "dialogs/strony_informacyjne.h"
#include "formdoc/program/dane_globalne.h"
#include "platform/fonts.h"
#include "shell/napisy.h"
#include "shell/okienka/okno_edycji.h"
#include "shell/okienka/producent.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int rozmiarIkony = 64;
constexpr int odstep = 16;
// In points, unlike the letter heights given to NapisZCieniem, which are pixels.
constexpr int pismoWiersza = 12;
constexpr QSize rozmiarOknaWiersza{360, 540};

// Shown exactly as typed, with its line breaks and leading spaces, so indenting these lines would
// change the window.
constexpr char wiersz[] = R"(Gdy kwiecień puka już do drzwi,
a w biurku leży stos papierów,
niejeden nocą o tym śni,
że zgubił się wśród cyfr i zer.

Tu przychód wpisz, tam odlicz koszt,
tu składkę, którą płatnik pobrał.
Rubryki proszą: licz nas wprost,
a każda suma będzie dobra.

Więc zaparz kawę, usiądź, wpisz,
co w PIT-ach stoi jak należy.
Rachunki zrobi program dziś,
ty tylko sprawdź, nim mu uwierzysz.

A kiedy wydruk będzie gotów
i podpis złożysz u dołu strony,
pomyśl: na rok mam dość kłopotów,
ostatni grosz jest policzony.

Za oknem wiosna, kwitnie bez,
koperta czeka już na znaczek.
Formularz każdy ma swój kres,
a życie liczy się inaczej.
                                  ...)";

void PokazWiersz(QWidget* rodzic) {
    const OknoModalne<QDialog> okno(rodzic);
    okno->setWindowTitle(" ...");
    okno->resize(rozmiarOknaWiersza);
    auto* tekst = new QPlainTextEdit(wiersz);
    tekst->setReadOnly(true);
    tekst->setFont(QFont(platform::FontFamily("Times New Roman CE"), pismoWiersza, QFont::Normal, true));
    auto* przyciski = new QDialogButtonBox;
    przyciski->addButton("Zamknij", QDialogButtonBox::RejectRole);
    // A button with RejectRole only makes the box emit rejected; this connection is what closes
    // the dialog.
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &*okno, &QDialog::reject);

    auto* uklad = new QVBoxLayout(&*okno);
    uklad->addWidget(tekst);
    uklad->addWidget(przyciski);
    okno->exec();
}

// A plain label that reacts to a press of any mouse button. It passes its own window as the
// parent, so the poem stays in front of the about box.
class TPierwszyAutor : public QLabel {
public:
    TPierwszyAutor() : QLabel(producent::pierwszyAutor) {}

protected:
    void mousePressEvent(QMouseEvent*) override { PokazWiersz(window()); }
};

// The text in front is escaped, but the address goes into the HTML as it is and must hold no
// markup characters. Both are filled in by one call of arg, so a "%2" inside the text in front
// would not be replaced.
QLabel* Email(const QString& adres, const QString& przed = {}) {
    auto* napis = new QLabel(QString(R"(%1 <a href="mailto:%2">%2</a>)").arg(przed.toHtmlEscaped(), adres));
    // Without this the label would only emit a signal when the link is clicked.
    napis->setOpenExternalLinks(true);
    return napis;
}

// The layout comes back without a parent; the caller must add it to its own layout, which takes it
// over along with its widgets. The same holds for Kontakty.
QLayout* Naglowek() {
    auto* ikona = new QLabel;
    ikona->setPixmap(Ikona("program").pixmap(rozmiarIkony));
    auto* wersja = new QLabel(
        QString("wersja %0 (%1)").arg(DaneGlobalne().TekstWersji, DaneGlobalne().DataWersji.toString("dd-MM-yy")));
    wersja->setObjectName("VersionBR");

    auto* napisy = new QVBoxLayout;
    napisy->addWidget(new QLabel("<h2>Vexa '2000</h2>"));
    // The word is hyphenated by hand at the line break, so a change of the text has to move the
    // hyphen too.
    napisy->addWidget(new QLabel("Program do wypełniania i dru-\nkowania zeznań podatkowych"));
    napisy->addWidget(wersja);
    napisy->addWidget(new QLabel(producent::nazwa));
    auto* naglowek = new QHBoxLayout;
    naglowek->addWidget(ikona, 0, Qt::AlignTop);
    naglowek->addSpacing(odstep);
    naglowek->addLayout(napisy, 1);
    return naglowek;
}

QLayout* Kontakty() {
    auto* kontakty = new QFormLayout;
    kontakty->addRow("Pomoc techniczna:", Email(producent::emailPomocy));
    // An empty label puts the telephone number under the address above it; the second author below
    // is placed the same way.
    kontakty->addRow({}, new QLabel(producent::telefonPomocy));
    kontakty->addRow("Autorzy:", new TPierwszyAutor);
    kontakty->addRow({}, Email(producent::emailAutora, producent::drugiAutor));
    return kontakty;
}

class Tform_info : public QDialog {
public:
    explicit Tform_info(QWidget* rodzic) : QDialog(rodzic) {
        setWindowTitle("O programie");
        setFont(Pogrubiona());
        auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok);
        przyciski->button(QDialogButtonBox::Ok)->setIcon(Ikona("ok"));
        connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
        // ActionRole leaves the about box open behind the addresses.
        connect(przyciski->addButton("&Adresy", QDialogButtonBox::ActionRole), &QPushButton::clicked, PokazAdresy);

        auto* uklad = new QVBoxLayout(this);
        // The dialog takes the size its content asks for, and the person cannot change it.
        uklad->setSizeConstraint(QLayout::SetFixedSize);
        uklad->setContentsMargins(odstep, odstep, odstep, odstep);
        uklad->addLayout(Naglowek());
        uklad->addSpacing(odstep);
        uklad->addLayout(Kontakty());
        uklad->addSpacing(odstep);
        uklad->addWidget(przyciski);
        // Enter and Space then press OK and not "Adresy".
        przyciski->button(QDialogButtonBox::Ok)->setFocus();
        WysrodkujNaEkranie(*this);
    }
};

} // namespace

void PokazOProgramie() {
    // Taken before PokazEdycje, while the caller's window is still the active one. PokazEdycje
    // waits in an event loop of its own, during which that window may be deleted; the QPointer
    // then turns null instead of dangling.
    const QPointer<QWidget> rodzic = AktywneOkno();
    PokazEdycje(true, rodzic);
    OknoModalne<Tform_info>(rodzic)->exec();
}
