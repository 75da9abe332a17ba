/*
 * Lets the person choose a set, its return and its annexes in a dialog that does not block the
 * main window, then opens the windows for that choice. Choosing a set hands its return to
 * zeznanie_, whose Wybrano signal makes PoWyborzeZeznania load the matching annexes and the two
 * hidden answers into their boxes. The widgets hold the whole choice until accept gathers it into
 * one tWyborZestawu for OtworzZestawWOknach. Sets are numbered from 1 and combo box rows from 0,
 * so 0 and -1 both stand for no set. OtworzDialogOtwarcia is the way in: it reuses a dialog that
 * is still showing and replaces one that is closed.
 */
#include "shell/otwieranie/okno_otworz.h"

#include "arvlib/controls/linia.h"
#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "dialogs/pomoc/pomoc.h"
#include "formdoc/zestaw/otwieranie_zestawu.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "formwin/okna_formularzy.h"
#include "platform/message_box.h"
#include "shell/napisy.h"
#include "shell/otwieranie/okna_dokumentow.h"
#include "shell/otwieranie/wybor_zalacznikow.h"
#include "shell/otwieranie/wybor_zeznania.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Serves both as the dialog's object name and as the key by which OtworzDialogOtwarcia finds it;
// if the two differed, each call would create another dialog.
constexpr char nazwaOkna[] = "form_otworz";
constexpr int kontekstPomocy = 1020;

QWidget* NowaLinia(const QPalette& paleta) {
    auto* linia = new TAdvLine;
    linia->SetColor(paleta.color(QPalette::Mid));
    linia->setFixedHeight(1);
    return linia;
}

/// No form of this year asks for it; the box only carries the set file's answer over.
QCheckBox* UkrytaKratka(const char* nazwa, const QString& napis, QWidget* okno) {
    // The dialog is the parent, but no layout holds the box. Its tick is still live:
    // PoWyborzeZeznania sets it and accept reads it.
    auto* kratka = new QCheckBox(napis, okno);
    kratka->setObjectName(nazwa);
    kratka->hide();
    return kratka;
}

/// The set of the active form window, else the first that is open; 0 when there is none.
int NumerOtwartegoZestawu() {
    // An empty list yields a null pointer from value(0), which ends as 0 and so as no selected
    // row.
    const TZestawFormul* zestaw = ZestawOkna(BiezaceOknoFormularza());
    if (!zestaw)
        zestaw = ListaZestawow().value(0);
    return zestaw ? NumerZestawu(*zestaw) : 0;
}

/// A list that opens over its box, with the current set under the pointer, stands elsewhere each time, and the
/// release of the click that opened it picks whatever row came under the pointer.
class TListaPodPolem : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint wskazowka, const QStyleOption* opcja, const QWidget* kontrolka,
                  QStyleHintReturn* zwrot) const override {
        // With 0 the combo box drops its list below itself instead of laying it over the box.
        if (wskazowka == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(wskazowka, opcja, kontrolka, zwrot);
    }
};

} // namespace

Tform_otworz::Tform_otworz(QWidget* oknoGlowne)
    : QDialog(oknoGlowne), spisZestawow_(new QComboBox), zeznanie_(new TWyborZeznania),
      zalaczniki_(new TWyborZalacznikow), stronyZalacznikow_(new QStackedWidget),
      pit11_(UkrytaKratka("PIT11_8B", "Otrzymano przynajmniej jedną z informacji: PIT-11 lub PIT-8B", this)),
      pit11Malzonka_(UkrytaKratka("PIT11_8Bm", "Otrzymano informację: PIT-11 i/lub PIT-8B", this)) {
    setObjectName(nazwaOkna);
    setWindowTitle("Otwórz Vexa '2000");
    // A closed dialog is deleted only later, from the event loop, so for a while it can still be
    // found as a hidden child of the main window.
    setAttribute(Qt::WA_DeleteOnClose);

    // The invitation has to be page 0, because PoWyborzeZestawu returns to it by index.
    stronyZalacznikow_->addWidget(ZbudujZachete());
    stronyZalacznikow_->addWidget(zalaczniki_);
    // The buttons must not run away from the mouse when the annexes appear.
    QSizePolicy rozmiar = stronyZalacznikow_->sizePolicy();
    // Without a set the pages are hidden, yet their space stays reserved.
    rozmiar.setRetainSizeWhenHidden(true);
    stronyZalacznikow_->setSizePolicy(rozmiar);
    // The hint covers the larger of the two pages. It is taken while the spouse's rows are still
    // visible, before Ustaw can hide them, so the dialog keeps its size for a return without a
    // spouse.
    stronyZalacznikow_->setMinimumSize(stronyZalacznikow_->sizeHint());

    auto* uklad = new QVBoxLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->addLayout(ZbudujPasekZestawu());
    uklad->addWidget(NowaLinia(palette()));
    uklad->addWidget(zeznanie_);
    uklad->addWidget(stronyZalacznikow_);
    uklad->addWidget(NowaLinia(palette()));
    uklad->addWidget(ZbudujPrzyciski());

    // Set 3 selects row 2, and 0 gives -1, which clears the selection that addItem made. The
    // signals are connected afterwards and PoWyborzeZestawu is called by hand, since choosing row
    // 0, already current, would emit nothing.
    spisZestawow_->setCurrentIndex(NumerOtwartegoZestawu() - 1);
    connect(spisZestawow_, &QComboBox::currentIndexChanged, this, &Tform_otworz::PoWyborzeZestawu);
    connect(zeznanie_, &TWyborZeznania::Wybrano, this, &Tform_otworz::PoWyborzeZeznania);
    PoWyborzeZestawu();
    spisZestawow_->setFocus();
    WysrodkujNaEkranie(*this);
}

QLayout* Tform_otworz::ZbudujPasekZestawu() {
    spisZestawow_->setObjectName("spis_Zestawow");
    // Built from the style's name, the proxy gets a base style of its own; given the style object,
    // it would take ownership of a style that other widgets use. setStyle takes no ownership, so
    // the combo box is made the parent.
    auto* styl = new TListaPodPolem(spisZestawow_->style()->name());
    styl->setParent(spisZestawow_);
    spisZestawow_->setStyle(styl);
    // Row numer - 1 must hold set numer, as WybranyZestaw turns the row back into a number by
    // adding 1.
    for (int numer = 1; numer <= iloscZestawow; ++numer)
        spisZestawow_->addItem(NazwaZestawu(numer));

    auto* napis = new QLabel("&Wybierz zestaw ->");
    napis->setBuddy(spisZestawow_);
    napis->setFont(Pogrubiona());

    auto* pasek = new QHBoxLayout;
    pasek->addWidget(napis);
    pasek->addWidget(spisZestawow_, 1);
    pasek->addWidget(new QLabel("np. dla siebie, męża, żony, rodziców ..."));
    return pasek;
}

QWidget* Tform_otworz::ZbudujZachete() {
    auto* napis =
        new QLabel("Wciśnij przycisk z symbolem deklaracji, którą chcesz wypełnić.<br>"
                   "Jeśli nie masz pewności jaką deklarację wybrać <a href='jakiform.htm'>kliknij tutaj.</a>");
    napis->setObjectName("zacheta");
    napis->setAlignment(Qt::AlignCenter);
    // The label does not open links itself, so a click or Enter emits linkActivated with the href,
    // here "jakiform.htm", which becomes the help page to show.
    napis->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(napis, &QLabel::linkActivated, this,
            [this](const QString& strona) { PokazPomoc("vexa2000.hta", strona, {}, this); });
    return napis;
}

QWidget* Tform_otworz::ZbudujPrzyciski() {
    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "Otworz");
    DodajPrzyciskPomocy(*przyciski, kontekstPomocy)->setObjectName("BitBtn1");
    return przyciski;
}

int Tform_otworz::WybranyZestaw() const {
    return spisZestawow_->currentIndex() + 1;
}

void Tform_otworz::PoWyborzeZestawu() {
    const bool jestZestaw = WybranyZestaw() > 0;
    zeznanie_->setEnabled(jestZestaw);
    stronyZalacznikow_->setVisible(jestZestaw);
    // Comes before UstawZeznanie: a Wybrano raised there switches to the annexes, and a later
    // reset would cover them with the invitation.
    stronyZalacznikow_->setCurrentIndex(0);
    zeznanie_->UstawZeznanie(jestZestaw ? ZeznanieZestawu(WybranyZestaw()) : QString());
}

void Tform_otworz::PoWyborzeZeznania() {
    // Read again for each chosen return, so ticks the person made for another return are replaced.
    const tWyborZestawu wybor = DajWyborZestawu(WybranyZestaw(), zeznanie_->Zeznanie());
    zalaczniki_->Ustaw(wybor.Zeznanie, wybor.Zalaczniki);
    pit11_->setChecked(wybor.Pit11);
    pit11Malzonka_->setChecked(wybor.Pit11Malzonka);
    stronyZalacznikow_->setCurrentWidget(zalaczniki_);
}

void Tform_otworz::accept() {
    // Gathered into a local object first, because the last call runs when the dialog's widgets may
    // no longer exist.
    const tWyborZestawu wybor{.Numer = WybranyZestaw(),
                              .Zeznanie = zeznanie_->Zeznanie(),
                              .Zalaczniki = zalaczniki_->Aliasy(),
                              .Pit11 = pit11_->isChecked(),
                              .Pit11Malzonka = pit11Malzonka_->isChecked()};
    // Returning before QDialog::accept leaves the dialog open for another try.
    if (wybor.Zeznanie.isEmpty()) {
        platform::ShowInformation("Wpierw wybierz PIT");
        return;
    }
    parentWidget()->activateWindow();
    // This object may be gone by the time that the questions about other sets are answered.
    QDialog::accept();
    OtworzZestawWOknach(wybor);
}

QWidget* OtworzDialogOtwarcia(QWidget* oknoGlowne) {
    QWidget* okno = oknoGlowne->findChild<QDialog*>(nazwaOkna, Qt::FindDirectChildrenOnly);
    // A hidden dialog is one already closed and awaiting its deletion; shown again, it would
    // vanish shortly. Deleting it now also cancels the pending deletion, and deleting null does
    // nothing.
    if (!okno || okno->isHidden()) {
        delete okno;
        okno = new Tform_otworz(oknoGlowne);
    }
    okno->show();
    okno->raise();
    okno->activateWindow();
    return okno;
}
