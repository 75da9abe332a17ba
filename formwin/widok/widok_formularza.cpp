#include "formwin/widok/widok_formularza.h"

#include "formdoc/dokument/formularz.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/zestaw/zestaw_formul.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

constexpr qreal jednostekWCalu = 254;
constexpr int krokPrzewijania = 20;
/// How much of the page stays in sight above and below a field that is scrolled to.
constexpr int zapasPrzyPolu = 60;
/// The outer half of a page's frame with some to spare, in tenths of a millimetre.
constexpr QMargins wystajeZaZasieg(8, 8, 8, 8);
/// How far outside its field the frame under the mouse runs, to the middle of a pixel. A tick box would hide it.
constexpr qreal ramkaWPolu = -0.5;
constexpr qreal ramkaWokolKratki = 2.5;
constexpr QColor kolorBiurka{138, 143, 152};
/// Texts and lines are darker than this; paper and the forms' tints are lighter.
constexpr uchar jasnoscTresci = 170;
/// A pixel of another field hides more than one of a caption: it is where the person writes next.
constexpr int wagaPola = 2;

QList<TWidokFormularza*> ListaWidokow;

void Przewin(QScrollBar* pasek, int piksele) {
    pasek->setValue(pasek->value() + piksele);
}

/// The shift that brings a span within a view, by its start where it is longer than the view.
int PrzesuniecieDoWidoku(int poczatek, int dlugosc, int widok, int zapas) {
    zapas = std::clamp((widok - dlugosc) / 2, 0, zapas);
    if (poczatek < 0)
        return poczatek - zapas;
    return std::clamp(poczatek + dlugosc + zapas - widok, 0, poczatek);
}

} // namespace

QList<TWidokFormularza*> WidokiDokumentu(const TCustomFormul* dokument) {
    QList<TWidokFormularza*> widoki = ListaWidokow;
    widoki.removeIf([dokument](const TWidokFormularza* widok) { return !dokument || widok->Dokument() != dokument; });
    return widoki;
}

TWidokFormularza::TWidokFormularza(QWidget* rodzic) : QAbstractScrollArea(rodzic) {
    setObjectName("WidokFormularza1");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(krokPrzewijania);
    verticalScrollBar()->setSingleStep(krokPrzewijania);

    koniecZmian_.setSingleShot(true);
    connect(&koniecZmian_, &QTimer::timeout, this, &TWidokFormularza::ZmianaDanych);
    ListaWidokow << this;
}

TWidokFormularza::~TWidokFormularza() {
    // Here rather than in ~QObject, which comes after the members that the slots use are gone.
    PrzestanSluchac();
    ListaWidokow.removeOne(this);
}

void TWidokFormularza::UstawDokument(TCustomFormul* dokument) {
    PrzestanSluchac();
    dokument_ = dokument;
    Sluchaj();
    strona_ = 1;
    OdswiezParametry();
}

platform::Handle TWidokFormularza::BlokDanych() const {
    return dokument_ ? dokument_->Dane().DajBlokDanych() : 0;
}

void TWidokFormularza::OdswiezParametry() {
    obraz_.Uniewaznij();
    UlozKartke();
}

void TWidokFormularza::Sluchaj() {
    if (!dokument_)
        return;
    sluchanie_ = {
        connect(&dokument_->Dane(), &tDaneFormul::ZmianaWartosci, this, &TWidokFormularza::ZaplanujOdswiezenie),
        // A calculation also changes what the store does not announce: new zeros and second texts.
        connect(dokument_, &TCustomFormul::Obliczenie, this, &TWidokFormularza::ZaplanujOdswiezenie),
        connect(&dokument_->DajParamFormul(), &TParamFormul::Zmiana, this, &TWidokFormularza::OdswiezParametry),
    };
}

void TWidokFormularza::PrzestanSluchac() {
    for (const QMetaObject::Connection& polaczenie : std::exchange(sluchanie_, {}))
        disconnect(polaczenie);
}

void TWidokFormularza::UstawEdycje(bool interaktywny) {
    if (std::exchange(interaktywny_, interaktywny) != interaktywny)
        emit ZmianaInteraktywnosci();
}

void TWidokFormularza::Przerysuj() {
    obraz_.Uniewaznij();
    viewport()->update();
}

void TWidokFormularza::OdswiezZestaw() {
    const TZestawFormul* zestaw = ZestawFormularza(dokument_);
    if (!zestaw)
        return;
    for (const TFormularz* czlonek : zestaw->DokumentyZestawu()) {
        for (TWidokFormularza* widok : WidokiDokumentu(czlonek)) {
            if (widok != this)
                widok->Przerysuj();
        }
    }
}

void TWidokFormularza::Odswiez() {
    Przerysuj();
    OdswiezZestaw();
}

void TWidokFormularza::ZaplanujOdswiezenie() {
    Przerysuj();
    if (!koniecZmian_.isActive())
        koniecZmian_.start();
}

int TWidokFormularza::MaxStron() const {
    return dokument_ ? dokument_->DajParamFormul().IloscStron() : 0;
}

void TWidokFormularza::UstawStrone(int strona) {
    if (strona == strona_ || strona < 1 || strona > MaxStron())
        return;
    strona_ = strona;
    UlozKartke();
    // A page is read from its top; a field further down scrolls it on its own.
    verticalScrollBar()->setValue(0);
    emit OnZmianaStrony();
}

void TWidokFormularza::UstawDostepneStrony(const ZbiorStron& strony) {
    dostepneStrony_ = strony;
    emit ZmianaDostepnychStron();
}

void TWidokFormularza::Powieksz() {
    if (skala_.Powieksz())
        PoZmianieSkali();
}

void TWidokFormularza::Pomniejsz() {
    if (skala_.Pomniejsz())
        PoZmianieSkali();
}

void TWidokFormularza::PoZmianieSkali() {
    // What is at the top left of the view stays there, or the page's left edge where the page stood within the
    // view, so that the part that was in sight grows to the right and the bottom.
    const QPoint kotwica(std::max(RogKartki().x(), 0), 0);
    const QPointF punkt = kartka_.NaStrone(kotwica - RogKartki());
    UlozKartke();
    const QPoint przesuniecie = RogKartki() + kartka_.NaPiksele(punkt).toPoint() - kotwica;
    Przewin(horizontalScrollBar(), przesuniecie.x());
    if (verticalScrollBar()->value() > 0)
        Przewin(verticalScrollBar(), przesuniecie.y());
    emit OnZmianaSkali();
}

bool TWidokFormularza::Klawisz(int klawisz, bool szybko) {
    constexpr int dlugichKrokowWWidoku = 9;
    const QSize krok = szybko ? viewport()->size() / dlugichKrokowWWidoku : QSize(krokPrzewijania, krokPrzewijania);
    const int ekran = viewport()->height() - viewport()->height() / 3;
    QScrollBar* pionowy = verticalScrollBar();

    switch (klawisz) {
    case Qt::Key_Left: Przewin(horizontalScrollBar(), -krok.width()); return true;
    case Qt::Key_Right: Przewin(horizontalScrollBar(), krok.width()); return true;
    case Qt::Key_Up: Przewin(pionowy, -krok.height()); return true;
    case Qt::Key_Down: Przewin(pionowy, krok.height()); return true;
    case Qt::Key_PageUp: Przewin(pionowy, -ekran); return true;
    case Qt::Key_PageDown: Przewin(pionowy, ekran); return true;
    case Qt::Key_Home: pionowy->setValue(0); return true;
    case Qt::Key_End: pionowy->setValue(pionowy->maximum()); return true;
    default: return false;
    }
}

void TWidokFormularza::PokazObszar(const QRect& obszar) {
    const QSize widok = viewport()->size();
    Przewin(horizontalScrollBar(),
            PrzesuniecieDoWidoku(obszar.x(), obszar.width(), widok.width(), obszar.x() < 0 ? zapasPrzyPolu : 0));
    Przewin(verticalScrollBar(), PrzesuniecieDoWidoku(obszar.y(), obszar.height(), widok.height(), zapasPrzyPolu));
}

QRect TWidokFormularza::PikselePola(const tMiejscePola& miejsce) const {
    if (!dokument_ || miejsce.Klucz.Pole == 0)
        return {};
    const tProstokatPola pole = dokument_->ProstokatPola(miejsce.Klucz, miejsce.Kratka);
    return kartka_.NaPiksele(QRect(pole.X, pole.Y, pole.Szerokosc, pole.Wysokosc)).translated(RogKartki());
}

int TWidokFormularza::TrescPod(const QRect& obszar) {
    if (!dokument_)
        return 0;
    const QRect naKartce = obszar.translated(-RogKartki()).intersected(QRect(QPoint(), kartka_.Rozmiar));
    if (naKartce.isEmpty())
        return 0;
    const QPixmap& obraz = obraz_.Daj(*dokument_, strona_, kartka_, *this);
    const qreal gestosc = obraz.devicePixelRatio();
    const QRect wPikselach(naKartce.topLeft() * gestosc, naKartce.size() * gestosc);
    const QImage wycinek = obraz.copy(wPikselach).toImage().convertToFormat(QImage::Format_Grayscale8);
    int tresc = 0;
    for (int y = 0; y < wycinek.height(); ++y) {
        const uchar* wiersz = wycinek.constScanLine(y);
        tresc += static_cast<int>(
            std::count_if(wiersz, wiersz + wycinek.width(), [](uchar jasnosc) { return jasnosc < jasnoscTresci; }));
    }
    return tresc;
}

tZakrycie TWidokFormularza::Zakrycie(const QRect& obszar, TNrPola chronione) {
    tZakrycie zakrycie{.Ile = TrescPod(obszar)};
    for (const auto& [pole, prostokat] : PolaStrony()) {
        const QRect wspolne = obszar & kartka_.NaPiksele(prostokat).translated(RogKartki());
        if (wspolne.isEmpty())
            continue;
        (pole == chronione.Pole ? zakrycie.Chronione : zakrycie.Pola) = true;
        const QHash<quint16, int>& kolejnosc = polaStrony_.Kolejnosc;
        const bool obaWKolejnosci = kolejnosc.contains(pole) && kolejnosc.contains(chronione.Pole);
        zakrycie.Wczesniejsze |= obaWKolejnosci ? kolejnosc[pole] < kolejnosc[chronione.Pole] : pole < chronione.Pole;
        zakrycie.Ile += wagaPola * wspolne.width() * wspolne.height();
    }
    return zakrycie;
}

const QList<std::pair<quint16, QRect>>& TWidokFormularza::PolaStrony() {
    if (polaStrony_.Strona == strona_ || !dokument_)
        return polaStrony_.Pola;
    polaStrony_ = {.Strona = strona_};
    for (TNrPola pole = dokument_->NastepnePole(IdPola(0), false);
         pole.Pole != 0 && !polaStrony_.Kolejnosc.contains(pole.Pole); pole = dokument_->NastepnePole(pole, false))
        polaStrony_.Kolejnosc.insert(pole.Pole, static_cast<int>(polaStrony_.Kolejnosc.size()));
    QSet<quint16> znane;
    for (const TNrPola klucz : PolaFormularza(*dokument_)) {
        if (znane.contains(klucz.Pole) || dokument_->DajPolozeniePola(IdPola(klucz.Pole)).Strona != strona_)
            continue;
        znane << klucz.Pole;
        const auto dodaj = [this, &klucz](int kratka) {
            const tProstokatPola pole = dokument_->ProstokatPola(IdPola(klucz.Pole), kratka);
            polaStrony_.Pola.append({klucz.Pole, QRect(pole.X, pole.Y, pole.Szerokosc, pole.Wysokosc)});
        };
        // Box 0 is a switch's first; the others lie apart, and may lie on other pages.
        dodaj(0);
        if (dokument_->DajPolozeniePola(IdPola(klucz.Pole)).Rodzaj != tRodzajPola::Przelacznik)
            continue;
        for (int kratka = 1; (kratka = dokument_->NastepnaKratka(IdPola(klucz.Pole), kratka)) != 0;) {
            if (dokument_->DajPolozeniePola(IdPola(klucz.Pole), kratka).Strona == strona_)
                dodaj(kratka);
        }
    }
    return polaStrony_.Pola;
}

tMiejscePola TWidokFormularza::PoleWPunkcie(QPoint piksel) const {
    const QPointF srodekPiksela = piksel - RogKartki() + QPointF(0.5, 0.5);
    const QPoint punkt = kartka_.NaStrone(srodekPiksela).toPoint();
    return dokument_ && zasieg_.contains(punkt) ? dokument_->PoleWPunkcie(punkt, strona_) : tMiejscePola{};
}

void TWidokFormularza::RamkaPola(const tMiejscePola& miejsce) {
    if (std::exchange(wRamce_, miejsce) != miejsce)
        viewport()->update();
}

QSize TWidokFormularza::sizeHint() const {
    return kartka_.Rozmiar + QSize(verticalScrollBar()->sizeHint().width(), 0);
}

void TWidokFormularza::paintEvent(QPaintEvent* zdarzenie) {
    QPainter malarz(viewport());
    malarz.fillRect(viewport()->rect(), kolorBiurka);
    if (!dokument_)
        return;
    RysujKartke(malarz, zdarzenie->rect());

    if (const QRect pole = PikselePola(wRamce_); !pole.isEmpty()) {
        malarz.setRenderHint(QPainter::Antialiasing);
        malarz.setPen(QPen(kolorRamkiPola, 1, Qt::DashLine));
        const qreal naZewnatrz = wRamce_.Kratka > 0 ? ramkaWokolKratki : ramkaWPolu;
        malarz.drawRect(QRectF(pole).adjusted(-naZewnatrz, -naZewnatrz, naZewnatrz, naZewnatrz));
    }
}

void TWidokFormularza::RysujKartke(QPainter& malarz, const QRect& odsloniete) {
    // Of a window that lies under others often only the margin shows, which needs no picture of the page.
    const QRect tresc = kartka_.NaPiksele(zasieg_.marginsAdded(wystajeZaZasieg)).translated(RogKartki());
    if (!odsloniete.intersects(tresc)) {
        malarz.fillRect(QRect(RogKartki(), kartka_.Rozmiar), Qt::white);
        return;
    }
    // Where the tool panel or another window covers part of the view, what shows is no rectangle. Through such a
    // clip a picture is blended pixel by pixel, while into one rectangle it is merely copied.
    const QPixmap& obraz = obraz_.Daj(*dokument_, strona_, kartka_, *this);
    const QRegion widoczne = malarz.paintEngine()->systemClip();
    if (widoczne.rectCount() <= 1) {
        malarz.drawPixmap(RogKartki(), obraz);
        return;
    }
    const QTransform doWidoku = malarz.deviceTransform().inverted();
    for (const QRect& prostokat : widoczne) {
        malarz.setClipRect(doWidoku.mapRect(prostokat));
        malarz.drawPixmap(RogKartki(), obraz);
    }
    malarz.setClipping(false);
}

void TWidokFormularza::RysujLupe(QPainter& malarz, QPoint rog, TObrazStrony& obraz) const {
    if (!dokument_)
        return;
    const tKartkaWidoku powiekszona = KartkaWSkali(skala_.WartoscWLupie());
    const QPoint poczatek = powiekszona.NaPiksele(kartka_.NaStrone(rog - RogKartki())).toPoint();
    malarz.drawPixmap(-poczatek, obraz.Daj(*dokument_, strona_, powiekszona, *this));
}

void TWidokFormularza::resizeEvent(QResizeEvent*) {
    UstawZakresy();
    emit Przesunieto();
}

void TWidokFormularza::scrollContentsBy(int, int) {
    wRamce_ = {};
    viewport()->update();
    emit Przesunieto();
}

tKartkaWidoku TWidokFormularza::KartkaWSkali(qreal skala) const {
    return {zasieg_, skala * logicalDpiX() / jednostekWCalu};
}

QPoint TWidokFormularza::RogKartki() const {
    const int wolneMiejsce = std::max(viewport()->width() - kartka_.Rozmiar.width(), 0);
    return {wolneMiejsce / 2 - horizontalScrollBar()->value(), -verticalScrollBar()->value()};
}

void TWidokFormularza::UlozKartke() {
    zasieg_ = dokument_ ? dokument_->Modul().ZasiegStrony(strona_) : QRect();
    kartka_ = KartkaWSkali(skala_.Wartosc());
    wRamce_ = {};
    UstawZakresy();
    viewport()->update();
}

void TWidokFormularza::UstawZakresy() {
    const QSize widok = viewport()->size();
    horizontalScrollBar()->setPageStep(widok.width());
    verticalScrollBar()->setPageStep(widok.height());
    horizontalScrollBar()->setRange(0, std::max(kartka_.Rozmiar.width() - widok.width(), 0));
    verticalScrollBar()->setRange(0, std::max(kartka_.Rozmiar.height() - widok.height(), 0));
}
