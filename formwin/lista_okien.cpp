/*
 * Holds the list of open form windows and the current one, and answers questions about them by
 * document or by set. A window enters at the end of its constructor and leaves when it lets go of
 * its document, which also clears the current pointer if it was there. Membership is tested by
 * address alone, so a pointer to a deleted window can be asked about without being read through.
 */
#include "formwin/lista_okien.h"

#include "formdoc/zestaw/zestaw_formul.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "formwin/widok/widok_formularza.h"

#include <QMdiArea>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

QList<TOknoFormularza*> okna;
TOknoFormularza* biezace = nullptr;

// The result is a copy in the order of opening, so a caller may close windows while walking it, as
// ZakonczZZalacznikami does.
QList<TOknoFormularza*> WybierzOkna(const auto& warunek) {
    QList<TOknoFormularza*> wybrane;
    std::ranges::copy_if(okna, std::back_inserter(wybrane), warunek);
    return wybrane;
}

/// So that the windows of one set come up together.
void OpuscOknaInnychZestawow(const TZestawFormul* zestaw) {
    // Windows whose document belongs to no set are lowered too, as their null differs from
    // `zestaw`.
    for (TOknoFormularza* okno : WybierzOkna([=](auto* inne) { return inne->mdiArea() && ZestawOkna(inne) != zestaw; }))
        okno->lower();
}

} // namespace

TZdarzeniaOkien& ZdarzeniaOkien() {
    static TZdarzeniaOkien zdarzenia;
    return zdarzenia;
}

void DopiszOkno(TOknoFormularza& okno) {
    okna << &okno;
}

void WykreslOkno(TOknoFormularza& okno) {
    okna.removeOne(&okno);
    if (biezace == &okno)
        biezace = nullptr;
}

void UstawBiezaceOkno(TOknoFormularza& okno) {
    if (biezace == &okno)
        return;
    if (const TZestawFormul* zestaw = ZestawOkna(&okno); zestaw && zestaw != ZestawOkna(biezace))
        OpuscOknaInnychZestawow(zestaw);

    if (TOknoFormularza* opuszczone = biezace) {
        opuszczone->Widok().ZwolnijObraz();
        // The person who turns from an annex to the return must see there the amount just typed.
        QTimer::singleShot(0, opuszczone, [opuszczone] { opuszczone->Edycja().ZapiszBiezace(tPrzyBledzie::Zostaw); });
    }
    // Set before the signal, so that a listener asking for the current window gets the new one.
    biezace = &okno;
    emit ZdarzeniaOkien().Aktywowano(&okno);
}

TOknoFormularza* BiezaceOknoFormularza() {
    // After the current window has closed and before another is activated, the one opened last
    // stands in.
    return biezace || okna.isEmpty() ? biezace : okna.last();
}

QList<TOknoFormularza*> ListaOkien() {
    return okna;
}

bool JestOknoFormularza(const QObject* obiekt) {
    return std::ranges::any_of(okna, [obiekt](const QObject* okno) { return okno == obiekt; });
}

QList<TOknoFormularza*> OknaFormularza(const TCustomFormul* dokument) {
    return WybierzOkna([dokument](auto* okno) { return okno->Dokument() == dokument; });
}

TOknoFormularza* ZnajdzOknoFormularza(const TCustomFormul* dokument) {
    return OknaFormularza(dokument).value(0);
}

TZestawFormul* ZestawOkna(const TOknoFormularza* okno) {
    // The list is asked first, because `okno` may be null or deleted and Dokument() would read
    // through it.
    return okna.contains(okno) ? ZestawFormularza(okno->Dokument()) : nullptr;
}

bool OknoAktywne(const TOknoFormularza* okno) {
    // isActiveWindow() holds for every subwindow of an active main window, so inside an area the
    // current one must match as well.
    return okna.contains(okno) && okno->isActiveWindow() &&
           (!okno->mdiArea() || okno->mdiArea()->currentSubWindow() == okno);
}

QList<TOknoFormularza*> OknaZestawu(const TZestawFormul& zestaw) {
    return WybierzOkna([&zestaw](auto* okno) { return ZestawOkna(okno) == &zestaw; });
}

QList<TOknoFormularza*> OknaZalacznikow(const TOknoFormularza& okno) {
    const TZestawFormul* zestaw = ZestawOkna(&okno);
    if (!zestaw || !zestaw->CzyGlowny(okno.Dokument()))
        return {};
    return WybierzOkna([&](auto* inne) { return inne != &okno && ZestawOkna(inne) == zestaw; });
}

QList<TOknoFormularza*> OknoZZestawem(TOknoFormularza& okno) {
    const TZestawFormul* zestaw = ZestawOkna(&okno);
    return QList{&okno} +
           WybierzOkna([&](auto* inne) { return zestaw && inne != &okno && ZestawOkna(inne) == zestaw; });
}

bool ZapiszEdytoryZestawu(TOknoFormularza& okno, tPrzyBledzie przyBledzie) {
    // The window itself is asked first. A refusal ends the walk, and what was stored before it
    // stays stored.
    return std::ranges::all_of(OknoZZestawem(okno),
                               [=](TOknoFormularza* czlonek) { return czlonek->Edycja().ZapiszBiezace(przyBledzie); });
}
