/*
 * Moves one current field around a form and keeps an editor or a tick box over it on the page. A
 * move first stores the present text through ZapiszBiezace; once that is accepted, UstawPole
 * describes the new field, fills its editors, turns to its page and shows the panel. podaneTeksty_
 * holds the text last given to an editor, which tells the person's typing from a value that
 * changed in the document. zajete_ is set while a dialog or a commit runs, and turns away nested
 * commits and refreshes.
 */
#include "formwin/edycja/edycja_pol.h"

#include "arvlib/controls/edytor_pola.h"
#include "arvlib/controls/przelaczniki.h"
#include "arvlib/core/slownik.h"
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/dokument/zatwierdzanie.h"
#include "formdoc/program/dane_globalne.h"
#include "formwin/edycja/klawisze_edycji.h"
#include "formwin/edycja/panel_edytora.h"
#include "formwin/edycja/panel_przelacznika.h"
#include "formwin/edycja/zgoda_na_edycje.h"
#include "formwin/widok/widok_formularza.h"

#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

namespace {

constexpr int najdluzszyTekst = 32000;
constexpr int najdluzszyTekstPodpola = 240;
constexpr char podpowiedzEdytora[] = "To jest pole  %s\r\n( [Tab] - następne pole, [Shift]+[Tab] poprzednie pole )";

/// No field for a key that is on no page.
tBiezacePole OpiszPole(const TCustomFormul& dokument, TNrPola klucz, int kratka) {
    if (klucz.Pole == 0)
        return {};
    // The main field itself is worked out from its sub-fields.
    if (const QList<TNrPola> kopie = dokument.DajKopiePola(klucz); !kopie.isEmpty() && !kopie.contains(klucz))
        klucz = kopie.first();
    const tPolozeniePola polozenie = dokument.DajPolozeniePola(klucz, kratka);
    if (polozenie.Strona == 0)
        return {};

    tBiezacePole pole{.Klucz = klucz, .Typ = polozenie.Typ, .Rodzaj = polozenie.Rodzaj, .Strona = polozenie.Strona};
    if (pole.JestKratka()) {
        // Boxes count from 1, so a field given without a box, as 0, starts at its first.
        pole.Kratka = std::max(kratka, 1);
    } else {
        const tTypIFormatPola typ = dokument.DajTypIFormatPola(klucz.Pole);
        pole.Typ = typ.Typ;
        pole.SkladnikiDaty = typ.Format;
    }
    pole.IloscLinii = std::max<int>(dokument.ProstokatPola(klucz, pole.Kratka).IloscLinii, 1);
    return pole;
}

/// In the order of the keyboard; the form's first field when the page has none.
TNrPola PoleStrony(const TCustomFormul& dokument, int strona, bool ostatnie) {
    const TNrPola pierwsze = dokument.NastepnePole({}, DaneGlobalne().PomijaniePolW);
    TNrPola znalezione;
    // Ends the walk when the order comes back to a field already seen; a page without fields would
    // otherwise keep a circular order going for ever.
    QSet<TNrPola> odwiedzone;
    for (TNrPola pole = pierwsze; pole.Pole != 0 && !odwiedzone.contains(pole);
         pole = dokument.NastepnePole(pole, DaneGlobalne().PomijaniePolW)) {
        if (dokument.DajPolozeniePola(pole).Strona == strona) {
            znalezione = pole;
            if (!ostatnie)
                break;
        }
        odwiedzone << pole;
    }
    return znalezione.Pole != 0 ? znalezione : pierwsze;
}

} // namespace

QString SlownikPola(const TCustomFormul& dokument, TNrPola klucz) {
    return AutoSlownik ? dokument.DajTekstPomocniczy(dokument.PoleNaStronie(klucz).Pole) : QString();
}

TEdycjaPol::TEdycjaPol(TWidokFormularza& widok)
    : widok_(widok), klawisze_(new TKlawiszeEdycji(*this)),
      edytory_(new TPanelEdytora(widok.viewport(), [this](tEdit_formul& edytor) { PrzygotujEdytor(edytor); })),
      przelacznik_(new TPanelPrzelacznika(widok.viewport())) {
    widok.installEventFilter(klawisze_);

    TCheckBoxARV& kratka = przelacznik_->Przelacznik();
    kratka.installEventFilter(klawisze_);
    kratka.PrzedClick = [this] { return CzyEdycjaDozwolona(); };
    // Listens for clicked, which setChecked does not emit, so showing a stored value in
    // OdswiezWartosci does not store it again.
    connect(&kratka, &TCheckBoxARV::clicked, this, &TEdycjaPol::UstawPrzelacznik);

    connect(&widok, &TWidokFormularza::ZmianaDanych, this, &TEdycjaPol::OdswiezWartosci);
    // After a scroll the panel is just laid over its field again; PokazPole would scroll the view
    // back to the field.
    connect(&widok, &TWidokFormularza::Przesunieto, this, &TEdycjaPol::OdswiezPozycjeEdytora);
    connect(&widok, &TWidokFormularza::OnZmianaStrony, this, &TEdycjaPol::OdswiezPozycjeEdytora);
    connect(&widok, &TWidokFormularza::OnZmianaSkali, this, [this] {
        if (WidocznyPanel())
            PokazPole();
    });
    connect(&widok, &TWidokFormularza::ZmianaInteraktywnosci, this, [this] {
        if (TPanelPola* panel = WidocznyPanel()) {
            panel->DobierzPrzyciski(pole_);
            OdswiezPozycjeEdytora();
        }
    });
}

void TEdycjaPol::PrzygotujEdytor(tEdit_formul& edytor) {
    edytor.OnCzyEdycjaDozwolona = [this] { return CzyEdycjaDozwolona(); };
    edytor.installEventFilter(klawisze_);
    edytor.installEventFilter(this);
    connect(&edytor, &tEdit_formul::textChanged, this, &TEdycjaPol::ZmianaTekstu);
}

void TEdycjaPol::DodajPrzycisk(const tPrzyciskPola& przycisk) {
    edytory_->DodajPrzycisk(przycisk);
    if (przycisk.TakzePrzyKratce) {
        tPrzyciskPola drugi = przycisk;
        drugi.Nazwa += '2';
        przelacznik_->DodajPrzycisk(drugi);
    }
}

const tPrzyciskPola* TEdycjaPol::Przycisk(const QString& nazwa) const {
    return edytory_->Przycisk(nazwa);
}

TCustomFormul& TEdycjaPol::Dokument() const {
    return *widok_.Dokument();
}

bool TEdycjaPol::JestPodpolem() const {
    return pole_ && !pole_.JestKratka() && edytory_->Pola().size() > 1;
}

TPanelPola* TEdycjaPol::WidocznyPanel() const {
    if (!pole_ || !widok_.Dokument() || pole_.Strona != widok_.Strona())
        return nullptr;
    return pole_.JestKratka() ? static_cast<TPanelPola*>(przelacznik_) : edytory_;
}

tEdit_formul& TEdycjaPol::EdytorPola(TNrPola klucz) const {
    return edytory_->Edytor(klucz);
}

bool TEdycjaPol::CzyEdycjaDozwolona() {
    // Stays false when WDialogu does not run the question, so editing is refused while another
    // dialog or commit is under way.
    bool dozwolona = false;
    WDialogu([&] { dozwolona = ZapytajOZgodeNaEdycje(widok_); });
    return dozwolona;
}

void TEdycjaPol::WDialogu(const std::function<void()>& dialog) {
    if (zajete_ || !widok_.Dokument())
        return;
    {
        // This block must end before the refresh, because OdswiezWartosci returns at once while
        // zajete_ is set. A nested call does nothing, so a dialog cannot start a second commit
        // from within.
        const QScopedValueRollback zajete(zajete_, true);
        dialog();
    }
    OdswiezWartosci();
}

// Tells whether the person may leave the field: true also when there was nothing to store.
bool TEdycjaPol::ZapiszBiezace(tPrzyBledzie przyBledzie) {
    if (zajete_ || !widok_.Dokument())
        return false;
    // A box is stored as it is ticked.
    if (!pole_ || pole_.JestKratka() || EdytorPola().Tekst() == podaneTeksty_.value(pole_.Klucz))
        return true;

    const tTrybZatwierdzenia tryb{.Cichy = przyBledzie != tPrzyBledzie::Pytaj,
                                  .PominBlednyWzor = przyBledzie == tPrzyBledzie::Porzuc,
                                  .PrzedPytaniem = [this] {
                                      // Before a question the field comes back into view, as the
                                      // person may have turned the page or scrolled away from it.
                                      // PokazPole works here although zajete_ is set, since it
                                      // does not refresh values.
                                      emit PrzedPytaniem();
                                      PokazPole();
                                  }};
    bool przyjete = false;
    WDialogu([&] {
        // Say the field read "1,50", "1,5" was typed, and the stored value reads "1,50" again.
        // Were the old text still remembered, the refresh that ends WDialogu would find it equal
        // and leave "1,5" on the screen.
        przyjete =
            ZatwierdzTekst(Dokument(), pole_.Klucz, EdytorPola().Tekst(), tryb) != tWynikZatwierdzenia::DoPoprawy;
        // Stored, it may read differently even where the value is the old one.
        if (przyjete)
            podaneTeksty_.remove(pole_.Klucz);
    });
    return przyjete;
}

bool TEdycjaPol::ZatwierdzPole(TNrPola klucz, int kratka) {
    if (!ZapiszBiezace())
        return false;
    UstawPole(klucz, kratka);
    return true;
}

bool TEdycjaPol::ZatwierdzPolePlanszy(TNrPola klucz, int kratka) {
    if (!ZapiszBiezace())
        return false;
    UstawPole(klucz, kratka, true);
    return true;
}

bool TEdycjaPol::ZatwierdzPole(tRuch ruch) {
    // Where the move leads may depend on the value, so that goes first.
    if (!ZapiszBiezace())
        return false;
    const TCustomFormul& dokument = Dokument();
    const bool pomijaj = DaneGlobalne().PomijaniePolW;
    const TNrPola klucz = pole_.Klucz;
    switch (ruch) {
    case tRuch::PoprzedniePole: UstawPole(dokument.PoprzedniePole(klucz, pomijaj), 0); break;
    case tRuch::NastepnePole: UstawPole(dokument.NastepnePole(klucz, pomijaj), 0); break;
    case tRuch::NastepnaKratka: UstawPole(klucz, dokument.NastepnaKratka(klucz, pole_.Kratka)); break;
    case tRuch::PoprzedniaKratka: UstawPole(klucz, dokument.PoprzedniaKratka(klucz, pole_.Kratka)); break;
    }
    return true;
}

// With Porzuc the field closes even when its text is refused, and the result is still false; with
// the other modes a refused text keeps the editor open. While zajete_ is set nothing closes.
bool TEdycjaPol::ZamknijEdytor(tPrzyBledzie przyBledzie) {
    const bool przyjete = ZapiszBiezace(przyBledzie);
    if (przyjete || (przyBledzie == tPrzyBledzie::Porzuc && !zajete_ && widok_.Dokument()))
        UstawPole({}, 0);
    return przyjete;
}

// If the last closed field is on the shown page, the move goes on from it. Otherwise the start is
// the page's first field, or its last when going backwards.
bool TEdycjaPol::ZacznijNaStronie(bool wstecz) {
    if (!widok_.Dokument())
        return false;
    const TCustomFormul& dokument = Dokument();
    const bool pomijaj = DaneGlobalne().PomijaniePolW;
    // Going on from the top of the page would put what the person types next into a field they never meant.
    if (zamkniete_.Pole != 0 && dokument.DajPolozeniePola(zamkniete_).Strona == widok_.Strona())
        return ZatwierdzPole(wstecz ? dokument.PoprzedniePole(zamkniete_, pomijaj)
                                    : dokument.NastepnePole(zamkniete_, pomijaj));
    return ZatwierdzPole(PoleStrony(dokument, widok_.Strona(), wstecz));
}

void TEdycjaPol::KliknijPole(const tMiejscePola& miejsce) {
    // The order matters: the click acts on the current box, so the commit must first have made the
    // clicked box current. A refused commit leaves the old field and clicks nothing.
    if (ZatwierdzPole(miejsce.Klucz, miejsce.Kratka) && pole_.JestKratka() && CzyEdycjaDozwolona())
        przelacznik_->Przelacznik().click();
}

void TEdycjaPol::UstawPrzelacznik(bool zaznaczony) {
    // WDialogu ends with a refresh, which sets the box back to the stored value if the tick was
    // not taken.
    if (pole_.JestKratka())
        WDialogu([&] { ZatwierdzKratke(Dokument(), pole_.Klucz, pole_.Kratka, zaznaczony); });
}

void TEdycjaPol::UstawPole(TNrPola klucz, int kratka, bool takzeSpozaStron) {
    const TNrPola poprzednie = pole_.Klucz;
    pole_ = OpiszPole(Dokument(), klucz, kratka);
    if (pole_)
        zamkniete_ = {};
    else if (poprzednie.Pole != 0)
        zamkniete_ = poprzednie;
    // OpiszPole describes nothing for a field off the pages, so the key alone is put back: Strona
    // stays 0 and the page is not turned.
    if (!pole_ && takzeSpozaStron)
        pole_.Klucz = klucz;
    // Compares what OpiszPole chose, not klucz, as a main field gives way to its first sub-field.
    // On a new field the remembered texts go, so its editors are filled afresh from the document.
    if (pole_.Klucz != poprzednie)
        podaneTeksty_.clear();
    if (pole_ && !pole_.JestKratka())
        WypelnijEdytory(pole_.Klucz != poprzednie);
    OdswiezWartosci();

    if (pole_.Strona != 0)
        widok_.UstawStrone(pole_.Strona);
    if (TPanelPola* panel = WidocznyPanel())
        panel->DobierzPrzyciski(pole_);
    PokazPole();
    emit OnUstawPole();
}

void TEdycjaPol::WypelnijEdytory(bool nowePole) {
    const TCustomFormul& dokument = Dokument();
    const QList<TNrPola> podpola = dokument.PoleGlowneIKopie(pole_.Klucz);
    edytory_->UstawPola(podpola.isEmpty() ? QList{pole_.Klucz} : podpola, pole_.Klucz);
    for (const TNrPola klucz : edytory_->Pola()) {
        tEdit_formul& edytor = EdytorPola(klucz);
        edytor.SetNazwaSlownika(SlownikPola(dokument, klucz));
        edytor.SetMaxLength(JestPodpolem() && pole_.Typ == tTypPola::Tekst ? najdluzszyTekstPodpola : najdluzszyTekst);
        edytor.setToolTip(QString(podpowiedzEdytora).replace("%s", dokument.NazwaPola(klucz)));
        edytor.setAccessibleName(dokument.NazwaPola(klucz));
    }
    // Fills the editors before the selection is made, since placing the cursor at the end would
    // drop it.
    OdswiezWartosci();
    // One line is typed over; a longer text is added to.
    if (nowePole && (JestPodpolem() || pole_.IloscLinii == 1))
        EdytorPola().selectAll();
}

void TEdycjaPol::OdswiezWartosci() {
    if (!pole_ || zajete_ || !widok_.Dokument())
        return;
    if (pole_.JestKratka()) {
        przelacznik_->Przelacznik().setChecked(FlagaPola(Dokument().DajWartosc(pole_.Klucz), pole_.Kratka));
        return;
    }
    // What is being typed gives way only to a value that has changed beneath it.
    for (const TNrPola klucz : edytory_->Pola()) {
        const QString tekst = TekstDoEdycji(Dokument(), klucz);
        // Compares the document with the text last given, not with the editor. Given "10" and
        // typed "12", the editor keeps "12" while the document says "10"; if the document changes
        // to "15", the editor gets "15".
        if (podaneTeksty_.contains(klucz) && podaneTeksty_[klucz] == tekst)
            continue;
        podaneTeksty_[klucz] = tekst;
        EdytorPola(klucz).UstawTekst(tekst);
        EdytorPola(klucz).moveCursor(QTextCursor::End);
    }
}

void TEdycjaPol::PokazPole() {
    if (pole_.Strona != 0)
        widok_.UstawStrone(pole_.Strona);
    OdswiezPozycjeEdytora();
    // The panel's geometry is right once OdswiezPozycjeEdytora has laid it out, so scrolling comes
    // last.
    if (const TPanelPola* panel = WidocznyPanel())
        widok_.PokazObszar(panel->geometry());
}

void TEdycjaPol::OdswiezPozycjeEdytora() {
    TPanelPola* widoczny = WidocznyPanel();
    if (widoczny) {
        widoczny->Uloz(widok_.PikselePola({pole_.Klucz, pole_.Kratka}), pole_.IloscLinii);
        widoczny->show();
    }

    // The keyboard moves before a panel is hidden under it, and never into a window that does not have it.
    QWidget* kontrolka = widoczny ? &widoczny->Kontrolka() : nullptr;
    if (widok_.focusProxy() != kontrolka) {
        // Asked before the proxy changes and the old panel hides, while the focus is still where
        // it was. The setFocus below then passes to the proxy, or to the view itself when there is
        // no panel.
        const bool maKlawiature = widok_.isAncestorOf(widok_.window()->focusWidget());
        widok_.setFocusProxy(kontrolka);
        if (maKlawiature)
            widok_.setFocus();
    }
    for (TPanelPola* panel : std::initializer_list<TPanelPola*>{edytory_, przelacznik_})
        panel->setVisible(panel == widoczny);
    emit ZmianaPanelu();
}

bool TEdycjaPol::eventFilter(QObject*, QEvent* zdarzenie) {
    // Not at once: the commit may ask a question, and the click that moved the focus is still on its way.
    if (zdarzenie->type() == QEvent::FocusIn && JestPodpolem())
        QMetaObject::invokeMethod(this, &TEdycjaPol::IdzZaFokusem, Qt::QueuedConnection);
    return false;
}

void TEdycjaPol::IdzZaFokusem() {
    // Asked again, as the field may have changed or a dialog opened since the call was queued.
    if (!JestPodpolem() || zajete_)
        return;
    const QList<TNrPola> pola = edytory_->Pola();
    const auto zFokusem = std::ranges::find_if(pola, [this](TNrPola klucz) { return EdytorPola(klucz).hasFocus(); });
    // A refused commit sends the keyboard back to the current sub-field, through the view's focus
    // proxy.
    if (zFokusem != pola.end() && *zFokusem != pole_.Klucz && !ZatwierdzPole(*zFokusem))
        widok_.setFocus();
}
