/*
 * Puts a page viewer into a window with a toolbar, a remembered letter size and a set of owners
 * that keep it open. The calls build on one another: OtworzArchiwum sets where pages come from and
 * forgets the current page, UstawPlik sets the page, and UstawTemat joins an anchor to it. The
 * viewer reports each move to PoPrzejsciu, which renews the caption and the two arrows. The kind
 * given at construction decides what closing does and which INI section is used.
 */
#include "dialogs/pomoc/okno_html.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "arvlib/controls/polozenie_okna.h"
#include "arvlib/core/ini_file.h"
#include "arvlib/core/pokaz_blad.h"
#include "dialogs/pomoc/szukanie_tekstu.h"
#include "dialogs/pomoc/widok_stron.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include <utility>

namespace {

constexpr QSize rozmiarOkna{680, 560};
constexpr QSize rozmiarIkon{16, 16};
constexpr char kluczCzcionki[] = "defFontSize";
constexpr int domyslnaCzcionka = 10;
constexpr int krokCzcionki = 3;
constexpr int maxStronWydruku = 9999;

} // namespace

TformHTML::TformHTML(Rodzaj rodzaj, QWidget* rodzic) : QDialog(rodzic), rodzaj_(rodzaj), widok_(new TWidokStron) {
    setAttribute(Qt::WA_DeleteOnClose, rodzaj == Rodzaj::Pomoc);
    // An open help window does not keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    widok_->setObjectName("Viewer1");
    widok_->UstawRozmiarCzcionki(domyslnaCzcionka);
    connect(widok_, &TWidokStron::Przeszedl, this, &TformHTML::PoPrzejsciu);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins({});
    uklad->setSpacing(0);
    // Sets wstecz_ and dalej_, which PoPrzejsciu uses without a test, so it has to run before any
    // page is shown.
    uklad->addWidget(ZbudujPasek());
    uklad->addWidget(widok_);
    resize(rozmiarOkna.boundedTo(screen()->availableSize()));
    WysrodkujNaEkranie(*this);
}

TformHTML::~TformHTML() {
    hide();
    // The only place where the size is written. The viewer still exists here, since child widgets
    // are deleted later, by the base class.
    if (!plikIni_.isEmpty())
        TIniFile(plikIni_).WriteInteger(SekcjaUstawien(), kluczCzcionki, widok_->RozmiarCzcionki());
}

QToolBar* TformHTML::ZbudujPasek() {
    auto* pasek = new QToolBar;
    pasek->setIconSize(rozmiarIkon);
    // The command may be a method or a lambda, hence its auto type.
    const auto dodaj = [&](const char* nazwa, const char* ikona, const char* opis, QKeySequence skrot, auto polecenie) {
        QAction* akcja = pasek->addAction(Ikona(ikona), opis, skrot, this, polecenie);
        akcja->setObjectName(nazwa);
        return akcja;
    };
    const auto czcionkaO = [this](int zmiana) {
        // The size is read at each click, not when the button is made, so that steps add up: from
        // 10 the first asks for 13.
        return [this, zmiana] { widok_->UstawRozmiarCzcionki(widok_->RozmiarCzcionki() + zmiana); };
    };

    wstecz_ = dodaj("buttonPrev", "wstecz", "Poprzednia", QKeySequence::Back, [this] { widok_->backward(); });
    dalej_ = dodaj("buttonNext", "dalej", "Następna", QKeySequence::Forward, [this] { widok_->forward(); });
    pasek->addSeparator();
    dodaj("buttonFind", "szukaj", "Szukanie tekstu na widocznej stronie", QKeySequence::Find, &TformHTML::Szukaj);
    dodaj("RxSpeedButton2", "powieksz", "Powiększenie czcionek", QKeySequence::ZoomIn, czcionkaO(krokCzcionki));
    dodaj("RxSpeedButton3", "pomniejsz", "Pomniejszenie czcionek", QKeySequence::ZoomOut, czcionkaO(-krokCzcionki));
    pasek->addSeparator();
    dodaj("buttonPrint", "drukuj", "Drukowanie tekstu", QKeySequence::Print, &TformHTML::Drukuj);
    dodaj("RxSpeedButton1", "zamknij", "Zamknięcie okienka", {}, &TformHTML::Zamknij);
    return pasek;
}

QString TformHTML::SekcjaUstawien() const {
    return rodzaj_ == Rodzaj::Pomoc ? "html2" : "html1";
}

void TformHTML::UstawPlikUstawien(const QString& plikIni) {
    // exchange() stores the new name and returns the old one. The same file given again changes
    // nothing, so a size that the person has set since is kept.
    if (std::exchange(plikIni_, plikIni) == plikIni)
        return;
    widok_->UstawRozmiarCzcionki(TIniFile(plikIni).ReadInteger(SekcjaUstawien(), kluczCzcionki, domyslnaCzcionka));
    delete polozenie_;
    polozenie_ = new PolozenieOkna(*this, plikIni, SekcjaUstawien());
}

bool TformHTML::OtworzArchiwum(const QString& sciezka) {
    if (sciezka == archiwum_)
        return true;
    // "x/a.hta" gives the folder "x/", and a path without a slash gives an empty one. A path that
    // equals its folder names no archive.
    tZrodloStron zrodlo{sciezka.left(sciezka.lastIndexOf('/') + 1)};
    try {
        if (sciezka != zrodlo.Katalog)
            zrodlo.Archiwum.emplace(sciezka);
    } catch (const EBladArchiwum& blad) {
        PokazBlad(blad.what());
        return false;
    }
    // Reached only once the archive has been read; a failure leaves the former archive and page in
    // use.
    archiwum_ = sciezka;
    // Otherwise UstawPlik would take a page of the same name in the new archive for the one
    // already shown.
    strona_.clear();
    widok_->UstawZrodlo(std::move(zrodlo));
    return true;
}

void TformHTML::UstawPlik(const QString& nazwa) {
    // Names are compared in capitals, so "spis.htm" and "SPIS.HTM" are one page and the second
    // call does not load it again.
    if (std::exchange(strona_, nazwa.toUpper()) != nazwa.toUpper())
        widok_->Przejdz(strona_);
}

void TformHTML::UstawTemat(const QString& temat) {
    // With strona_ "SPIS.HTM", the topic "druk" leads to "SPIS.HTM#druk", while "INNA.HTM#druk" is
    // used as it is.
    widok_->Przejdz(temat.contains(".HTM", Qt::CaseInsensitive) ? temat : strona_ + '#' + temat);
}

void TformHTML::PokazDla(QObject* wlasciciel) {
    // A null owner shows the window without holding it. The set also keeps an owner from being
    // connected twice.
    if (wlasciciel && !wlasciciele_.contains(wlasciciel)) {
        wlasciciele_.insert(wlasciciel);
        connect(wlasciciel, &QObject::destroyed, this, &TformHTML::ZwolnijDla);
    }
    // show() alone would leave a minimized window minimized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TformHTML::ZwolnijDla(QObject* wlasciciel) {
    // An object that is not an owner cannot close the window. The pointer serves only as a key,
    // because on destroyed() the object is already being taken apart.
    if (wlasciciele_.remove(wlasciciel) && wlasciciele_.isEmpty())
        close();
}

void TformHTML::closeEvent(QCloseEvent* zdarzenie) {
    // Deletion on close comes later, from the event loop; until then OtworzPomoc has to know that
    // this window is spent.
    zamkniete_ = true;
    QDialog::closeEvent(zdarzenie);
}

void TformHTML::keyPressEvent(QKeyEvent* zdarzenie) {
    // QDialog would answer Escape with reject(); Zamknij chooses by the kind of window and hides
    // the search window too.
    if (zdarzenie->key() == Qt::Key_Escape)
        Zamknij();
    else
        QDialog::keyPressEvent(zdarzenie);
}

void TformHTML::PoPrzejsciu() {
    const QString tytul = widok_->documentTitle();
    // Replaces a caption set earlier, so a caller with one of its own has to set it after going to
    // the page.
    UstawTytul(tytul.isEmpty() ? "Pomoc" : tytul);
    wstecz_->setEnabled(widok_->MoznaWstecz());
    dalej_->setEnabled(widok_->MoznaDalej());
    widok_->setFocus();
}

void TformHTML::Szukaj() {
    // The search window is made on first use and then kept; the pointer turns null by itself if
    // that window is destroyed.
    if (!szukanie_)
        szukanie_ = new TSzukanieTekstu(*widok_);
    szukanie_->show();
    szukanie_->activateWindow();
}

void TformHTML::Drukuj() {
    QPrinter drukarka;
    drukarka.setDocName(windowTitle());
    const OknoModalne<QPrintDialog> wybor(&drukarka, this);
    wybor->setMinMax(1, maxStronWydruku);
    if (wybor->exec() == Accepted)
        widok_->print(&drukarka);
}

void TformHTML::Zamknij() {
    if (szukanie_)
        szukanie_->hide();
    if (rodzaj_ == Rodzaj::Pomoc)
        hide();
    else
        reject();
}
