/*
 * Shows help either in one shared window or in a separate modal one. OtworzPomoc decides whether
 * the shared window, held in oknoPomocy, can be used again or has to be made anew, and Przygotuj
 * then loads the archive, the page and the topic. PokazPomoc and PokazPomocProgramu both go that
 * way; the second first turns a context number into a topic, with a map read from the program's
 * help file.
 */
#include "dialogs/pomoc/pomoc.h"

#include "arvlib/controls/okna.h"
#include "arvlib/core/archiwum_hta.h"
#include "arvlib/core/pokaz_blad.h"
#include "dialogs/pomoc/okno_html.h"
#include "formdoc/program/katalogi.h"
#include "platform/code_page.h"
#include "platform/paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kontekstWOpracowaniu = 1;
constexpr char spisTresci[] = "spis.htm";
constexpr char plikKontekstow[] = "kontekst.txt";

// Turns null by itself when the window is deleted, be it on closing or together with its parent.
QPointer<TformHTML> oknoPomocy;

void ZwolnijOknoPomocy() {
    delete oknoPomocy;
}

/// A modal window blocks all others but its own children.
QWidget* RodzicPomocy() {
    if (QWidget* modalne = QApplication::activeModalWidget())
        return modalne;
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(okno))
            return okno;
    }
    return nullptr;
}

/// Help asked for from a question stands beside it, on the roomier side, so that the question can still be read and
/// answered.
void ObokPytania(QWidget& pomoc) {
    const QWidget* pytanie = QApplication::activeModalWidget();
    // Nothing moves when help is itself the modal window or does not cover the question.
    if (!pytanie || pytanie == &pomoc || !pomoc.frameGeometry().intersects(pytanie->frameGeometry()))
        return;
    const QRect ekran = pytanie->screen()->availableGeometry();
    const QRect obok = pytanie->frameGeometry();
    // resize() takes a size without the frame, while the sums below include it.
    const QSize ramka = pomoc.frameGeometry().size() - pomoc.size();
    const int zPrawej = ekran.right() - obok.right();
    const int zLewej = obok.left() - ekran.left();
    // On a screen from 0 to 1919 with a question from 700 to 1099, there are 820 pixels on the
    // right and 700 on the left. Help 900 wide is cut to 820 and starts at 1100.
    const int szerokosc = std::min(pomoc.frameGeometry().width(), std::max(zPrawej, zLewej));
    const int wysokosc = std::min(pomoc.frameGeometry().height(), ekran.height());
    pomoc.resize(QSize(szerokosc, wysokosc) - ramka);
    const int x = zPrawej >= zLewej ? obok.right() + 1 : obok.left() - szerokosc;
    // bottom() is the last row inside the screen, hence the 1. The height was cut to the screen's
    // above, so the upper bound cannot fall below the lower one, as clamp() requires.
    const int y = std::clamp(obok.center().y() - wysokosc / 2, ekran.top(), ekran.bottom() + 1 - wysokosc);
    pomoc.move(x, y);
}

/// A module or a page may name a file, but never a folder.
QString WKataloguHtml(const QString& nazwa) {
    return KatalogHtml() + (platform::IsBareFileName(nazwa) ? nazwa : QString());
}

bool Przygotuj(TformHTML& okno, const QString& archiwum, const QString& strona, const QString& temat,
               const QString& plikIni) {
    // The archive comes first because opening another one clears the page. The settings follow, so
    // that the page appears in the stored letter size, and the page goes before the topic, which
    // is joined to its name.
    if (!okno.OtworzArchiwum(archiwum))
        return false;
    okno.UstawPlikUstawien(plikIni);
    okno.UstawPlik(QFileInfo(strona).fileName());
    okno.UstawTemat(temat);
    return true;
}

} // namespace

TformHTML* OknoPomocy() {
    return oknoPomocy;
}

TformHTML* OtworzPomoc(const QString& archiwum, const QString& strona, const QString& temat, const QString& plikIni) {
    // A static is initialized once, so the routine is registered a single time. It deletes a
    // window that is still there when the application object goes.
    [[maybe_unused]] static const bool zwalnianePrzyWyjsciu = (qAddPostRoutine(ZwolnijOknoPomocy), true);

    // Without an archive the page's folder is the source; its closing slash tells OtworzArchiwum
    // that no archive is named.
    const QString zrodlo = archiwum.isEmpty() ? QFileInfo(strona).path() + '/' : archiwum;
    QWidget* rodzic = RodzicPomocy();
    // A question that was asked over the help window is its child, and would be deleted with it.
    if (oknoPomocy && oknoPomocy->findChildren<QWidget*>().contains(rodzic))
        return Przygotuj(*oknoPomocy, zrodlo, strona, temat, plikIni) ? oknoPomocy.data() : nullptr;
    // The parent has to match as well: under a modal window opened since, help with its old parent
    // would be blocked.
    if (oknoPomocy && (oknoPomocy->Archiwum() != zrodlo || oknoPomocy->parent() != rodzic || oknoPomocy->Zamkniete()))
        ZwolnijOknoPomocy();
    if (!oknoPomocy)
        oknoPomocy = new TformHTML(TformHTML::Rodzaj::Pomoc, rodzic);
    // After a failure the pointer is null, and so is the result.
    if (!Przygotuj(*oknoPomocy, zrodlo, strona, temat, plikIni))
        ZwolnijOknoPomocy();
    return oknoPomocy;
}

void PokazPomoc(const QString& archiwum, const QString& strona, const QString& temat, QObject* wlasciciel) {
    if (TformHTML* okno = OtworzPomoc(WKataloguHtml(archiwum), strona, temat, PlikIniProgramu()))
        okno->PokazDla(wlasciciel);
}

void PokazPomocModalnie(const QString& archiwum, const QString& strona, const QString& temat, const QString& tytul) {
    const OknoModalne<TformHTML> okno(TformHTML::Rodzaj::Informacja, AktywneOkno());
    if (!Przygotuj(*okno, WKataloguHtml(archiwum), strona, temat, PlikIniProgramu()))
        return;
    // Only now, since going to a page sets the caption from the page's own title.
    if (!tytul.isEmpty())
        okno->UstawTytul(tytul);
    okno->exec();
}

void PokazPomocProgramu(int kontekst) {
    if (kontekst == kontekstWOpracowaniu)
        return platform::ShowInformation("Pomoc dla tej funkcji programu jest w opracowaniu");
    const QString plik = PlikWKataloguProgramu(plikPomocyProgramu);
    try {
        // The file is read anew for each request. An unknown number gives an empty topic, which
        // leads to the top of the contents page.
        const QString temat = MapaKontekstow(tHTA(plik)).value(kontekst);
        if (TformHTML* okno = OtworzPomoc(plik, spisTresci, temat, PlikIniProgramu())) {
            okno->PokazDla(nullptr);
            // After showing, because the window's frame has no known size before that.
            ObokPytania(*okno);
        }
    } catch (const EBladArchiwum& blad) {
        PokazBlad(blad.what());
    }
}

QMap<int, QString> MapaKontekstow(const tHTA& plikPomocy) {
    QMap<int, QString> mapa;
    for (const QString& linia : platform::FromCp1250(plikPomocy.Czytaj(plikKontekstow)).split("\r\n")) {
        // A line whose name is not a number, or is 0, is passed over, and so is the empty piece
        // after a final line break. If a number occurs twice, the later line wins.
        if (const int kontekst = NazwaLinii(linia).toInt())
            mapa[kontekst] = WartoscLinii(linia);
    }
    return mapa;
}
