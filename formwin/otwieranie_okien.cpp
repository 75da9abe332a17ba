#include "formdoc/dokument/formularze.h"
#include "formdoc/program/dane_globalne.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/miejsca_okien.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "formwin/rama_okien.h"

#include <QMdiArea>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

enum class tTrybOkna { Mdi, Osobne, OsadzoneZRamka, OsadzoneBezRamki, Modalne };

/// What the opening flags come to, given the windows that there are.
struct tBlokOkna {
    tBlokOkna(QWidget* rodzic, tFlagiOkna flagi) : Wlasciciel(rodzic) {
        using enum tFlagaOkna;
        if (flagi.testFlag(Mdi) && ObszarOkien())
            Tryb = tTrybOkna::Mdi;
        else if (flagi.testFlag(Osadzone) && rodzic)
            Tryb = flagi.testFlag(ZRamka) ? tTrybOkna::OsadzoneZRamka : tTrybOkna::OsadzoneBezRamki;
        else if (flagi.testFlag(Modalne))
            Tryb = tTrybOkna::Modalne;
        Pokazane = !flagi.testFlag(Ukryte) || Tryb == tTrybOkna::Mdi || Tryb == tTrybOkna::Modalne;
    }

    tTrybOkna Tryb = tTrybOkna::Osobne;
    QWidget* Wlasciciel;
    bool Pokazane = true;
};

/// The title bars of a cascade may take this share of the height; further windows only step sideways.
constexpr qreal miejsceNaTytuly = 0.18;

/// The first step of a cascade that no window occupies.
/// Sideways it steps less than a page's margin, which leaves nothing of the pages beneath to be drawn.
QPoint WolnyRog(const QMdiArea& obszar, const TOknoFormularza& nowe) {
    const int krok = std::max(nowe.contentsMargins().top(), 2);
    const auto zajety = [&](QPoint rog) {
        return std::ranges::any_of(obszar.subWindowList(),
                                   [&](const QMdiSubWindow* okno) { return okno != &nowe && okno->pos() == rog; });
    };
    QPoint rog;
    while (zajety(rog) && rog.x() < obszar.width() / 2)
        rog += {krok / 2, rog.y() + krok <= obszar.height() * miejsceNaTytuly ? krok : 0};
    return rog;
}

bool ZajetyRog(const QMdiArea& obszar, const TOknoFormularza& nowe) {
    return std::ranges::any_of(obszar.subWindowList(),
                               [&](const QMdiSubWindow* okno) { return okno != &nowe && okno->pos() == nowe.pos(); });
}

void UmiescWObszarze(TOknoFormularza& okno, QMdiArea& obszar) {
    const bool pierwsze = obszar.subWindowList().isEmpty();
    obszar.addSubWindow(&okno);
    okno.ensurePolished();
    // Another window of the same form keeps that place: this one takes the size and steps aside.
    const std::optional<bool> przywrocone = PrzywrocMiejsceOkna(okno, obszar);
    if (!przywrocone || ZajetyRog(obszar, okno)) {
        const QSize miejsce = obszar.viewport()->size();
        const QSize rozmiar = (przywrocone ? okno.size() : okno.sizeHint()).boundedTo(miejsce);
        const QPoint rog = WolnyRog(obszar, okno);
        // The cascade gives way to the page's width.
        okno.setGeometry(std::min(rog.x(), miejsce.width() - rozmiar.width()), rog.y(), rozmiar.width(),
                         std::min(rozmiar.height(), miejsce.height() - rog.y()));
    }
    if ((pierwsze && DaneGlobalne().Maksymalizacja) || przywrocone.value_or(false))
        okno.setWindowState(Qt::WindowMaximized);
}

void Osadz(TOknoFormularza& okno, QWidget& rodzic, Qt::WindowFlags ramka) {
    okno.setParent(&rodzic);
    okno.setWindowFlags(ramka);
    okno.setGeometry(rodzic.rect());
}

void UmiescOsobno(TOknoFormularza& okno, QWidget* wlasciciel, Qt::WindowModality modalnosc) {
    okno.resize(okno.sizeHint().boundedTo(okno.screen()->availableSize()));
    okno.setWindowModality(modalnosc);
    if (DaneGlobalne().Maksymalizacja)
        okno.setWindowState(Qt::WindowMaximized);
    if (wlasciciel) {
        // Given a parent, the window would draw a title bar of its own inside the desktop's.
        okno.winId();
        okno.windowHandle()->setTransientParent(wlasciciel->window()->windowHandle());
    }
}

void Umiesc(TOknoFormularza& okno, const tBlokOkna& blok) {
    switch (blok.Tryb) {
    case tTrybOkna::Mdi: UmiescWObszarze(okno, *ObszarOkien()); break;
    case tTrybOkna::OsadzoneZRamka: Osadz(okno, *blok.Wlasciciel, Qt::SubWindow); break;
    case tTrybOkna::OsadzoneBezRamki: Osadz(okno, *blok.Wlasciciel, Qt::FramelessWindowHint); break;
    case tTrybOkna::Osobne: UmiescOsobno(okno, blok.Wlasciciel, Qt::NonModal); break;
    case tTrybOkna::Modalne: UmiescOsobno(okno, blok.Wlasciciel, Qt::WindowModal); break;
    }
}

} // namespace

TOknoFormularza* OtworzOknoFormularza(TCustomFormul* dokument, const QString& tytul, QWidget* rodzic,
                                      tFlagiOkna flagi) {
    if (!JestFormularz(dokument))
        return nullptr;
    if (TOknoFormularza* otwarte = ZnajdzOknoFormularza(dokument)) {
        otwarte->Edycja().ZamknijEdytor();
        otwarte->Aktywuj();
        return nullptr;
    }

    const tBlokOkna blok(rodzic, flagi);
    if (blok.Pokazane || flagi.testFlag(tFlagaOkna::Oblicz))
        dokument->ObliczPrzyOtwarciu();

    auto* okno = new TOknoFormularza(*dokument, flagi.setFlag(tFlagaOkna::Mdi, blok.Tryb == tTrybOkna::Mdi));
    Umiesc(*okno, blok);
    // Only now, or the title would be fitted to its bar anew at each step of the placing.
    UstawTytulOkien(dokument, tytul);

    if (blok.Pokazane) {
        okno->show();
        okno->Aktywuj();
    }
    emit ZdarzeniaOkien().Otwarto(okno);
    return okno;
}
