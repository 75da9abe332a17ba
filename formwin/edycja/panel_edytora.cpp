#include "formwin/edycja/panel_edytora.h"

#include "arvlib/controls/edytor_pola.h"
#include "formwin/widok/widok_formularza.h"
#include "platform/fonts.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

/// Round the panel and between its rows.
constexpr int ramka = 1;
/// By this the panel overlaps its field: the frame, and some air before the text.
constexpr QMargins otoczka{ramka + 2, ramka, ramka, ramka};
/// However small the field is drawn, its text must be legible.
constexpr int najnizszyWiersz = 16;
/// The room for the text, in heights of its line.
constexpr int wygodnaDlugosc = 8;
constexpr int najkrotszaDlugosc = 2;
/// How far an amount's "zł, gr" reaches past its field, in the same measure.
constexpr qreal dlugoscJednostki = 1.4;
constexpr int odstepNazwy = 3;

QFont CzcionkaWiersza(int wysokosc) {
    constexpr qreal wierszWStopniach = 1.17;
    QFont czcionka(platform::FontFamily("Arial CE"));
    czcionka.setPixelSize(static_cast<int>(wysokosc / wierszWStopniach));
    return czcionka;
}

} // namespace

TPanelEdytora::TPanelEdytora(QWidget* rodzic, std::function<void(tEdit_formul&)> przygotuj)
    : TPanelPola(rodzic), przygotuj_(std::move(przygotuj)) {
    setObjectName("Panel_poleFormul");

    // The page is paper under every desktop theme.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, kolorTla);
    paleta.setColor(QPalette::Text, Qt::black);
    setPalette(paleta);
    DodajEdytor();
}

void TPanelEdytora::DodajEdytor() {
    auto* edytor = new tEdit_formul(this);
    edytor->setObjectName("edit_poleFormul");
    przygotuj_(*edytor);
    edytory_ << edytor;
}

void TPanelEdytora::UstawPola(const QList<TNrPola>& pola, TNrPola biezace) {
    pola_ = pola;
    biezacy_ = std::max<qsizetype>(pola.indexOf(biezace), 0);
    while (edytory_.size() < pola.size())
        DodajEdytor();

    for (qsizetype i = 0; i < edytory_.size(); ++i) {
        // Hidden with the focus, it would pass the keyboard to whatever is next, perhaps in another window.
        if (i >= pola.size() && window()->focusWidget() == edytory_[i])
            Kontrolka().setFocus();
        edytory_[i]->setVisible(i < pola.size());
    }
}

tEdit_formul& TPanelEdytora::Edytor(TNrPola pole) const {
    return *edytory_.value(pola_.indexOf(pole), edytory_[biezacy_]);
}

QWidget& TPanelEdytora::Kontrolka() const {
    return *edytory_[biezacy_];
}

void TPanelEdytora::Uloz(const QRect& pole, int iloscLinii) {
    const int wierszy = static_cast<int>(pola_.size());
    const int linia = std::max(pole.height() / iloscLinii, najnizszyWiersz);
    const int wiersz = wierszy > 1 ? linia : std::max(pole.height(), iloscLinii * najnizszyWiersz);
    const int przyciski = SzerokoscPrzyciskow(linia);
    // The buttons take their room from a wide field, and stand beside a narrow one.
    const int tekst =
        std::max({pole.width() - przyciski, std::min(pole.width(), wygodnaDlugosc * linia), najkrotszaDlugosc * linia});
    // A panel that is wider than its field covers the unit beside it whole.
    const int szerokosc = tekst + przyciski > pole.width()
                              ? std::max(tekst + przyciski, pole.width() + qCeil(dlugoscJednostki * linia))
                              : pole.width();
    const QSize wnetrze(szerokosc, wierszy * (wiersz + ramka) - ramka);
    setFont(CzcionkaWiersza(linia));
    const QMargins brzegi = otoczka + QMargins(SzerokoscNazw(), 0, 0, 0);
    setGeometry(QRect(pole.topLeft(), wnetrze).marginsAdded(brzegi));

    for (int i = 0; i < wierszy; ++i) {
        const int gora = brzegi.top() + i * (wiersz + ramka);
        edytory_[i]->UstawWielowierszowy(wierszy == 1 && iloscLinii > 1);
        edytory_[i]->setGeometry(brzegi.left(), gora, i == biezacy_ ? tekst : szerokosc, wiersz);
        if (i == biezacy_)
            UlozPrzyciski({brzegi.left() + szerokosc, gora}, linia);
    }
    // Another stack of the same size has other names.
    update();
}

int TPanelEdytora::SzerokoscNazw() const {
    if (pola_.size() < 2)
        return 0;
    int najdluzsza = 0;
    for (const tEdit_formul* edytor : edytory_.first(pola_.size()))
        najdluzsza = std::max(najdluzsza, fontMetrics().horizontalAdvance(edytor->accessibleName()));
    return najdluzsza + 2 * odstepNazwy;
}

void TPanelEdytora::paintEvent(QPaintEvent*) {
    const int nazwy = SzerokoscNazw();
    QPainter malarz(this);
    malarz.fillRect(rect(), kolorRamkiPola);
    malarz.setPen(Qt::white);
    for (const tEdit_formul* edytor : edytory_.first(pola_.size())) {
        malarz.fillRect(nazwy + ramka, edytor->y(), width() - nazwy - 2 * ramka, edytor->height(), kolorTla);
        if (nazwy > 0)
            malarz.drawText(odstepNazwy, edytor->y(), nazwy, edytor->height(), Qt::AlignVCenter,
                            edytor->accessibleName());
    }
}
