/*
 * Runs calculation passes over one sheet. Places of the calculation order are marked as due, the
 * module is asked about them from the lowest up, and a result is stored when it may replace the
 * present value. A change marks all later places, reached in the same sweep; earlier fields that
 * depend on it are looked up between sweeps, and the rounds repeat until no mark is left or the
 * limit is reached. Marks follow places, not field numbers, so their number has to shrink with the
 * order.
 */
#include "formdoc/obliczenia/przeliczenie.h"

#include "formdoc/dane/haki_zestawu.h"
#include "formdoc/dokument/custom_formul.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

/// Sound rules settle in two or three rounds; this only ends those that never would.
constexpr int maxOkrazen = 20;

} // namespace

TPrzeliczenie::TPrzeliczenie(TRozmowa& rozmowa, tStanPrzeliczen& stan, int stronica)
    : rozmowa_(rozmowa), formularz_(rozmowa.Formularz()), stan_(stan), stronica_(stronica),
      doObliczenia_(rozmowa.Kolejnosc().Dlugosc()) {
    // Makes the sheet current, without which Klucz would name fields of sheet 0; Formatuj relies
    // on this, as it starts no survey itself.
    rozmowa_.Rozpocznij(stronica_);
}

void TPrzeliczenie::Formatuj(quint16 pole) {
    const TNrPola klucz = rozmowa_.Klucz(pole);
    if (formularz_.PoleZablokowane(klucz) || formularz_.DajWartosc(klucz).isEmpty())
        return;
    const tOdpowiedzModulu odpowiedz = rozmowa_.Zapytaj(tKodModulu::Formatuj, pole);
    if (odpowiedz.Wynik)
        Zapisz(klucz, *odpowiedz.Wynik, odpowiedz.WynikJestTekstem ? "" : zachowajWzor);
}

void TPrzeliczenie::Wykonaj(tMiejsca miejsca, std::optional<quint16> wpisane) {
    Zaznacz(miejsca);
    // Asked again although the constructor did so, because here the answered ranges are needed.
    const QList<tZakresPol> zalezne = rozmowa_.Rozpocznij(stronica_);
    Zaznacz(zalezne);
    if (wpisane) {
        // Only a range of exactly this field counts: after typing into field 12, 12 to 12 sets the
        // flag and 10 to 15 does not.
        stan_.WpisaneDoObliczenia = zalezne.contains(tZakresPol{*wpisane, *wpisane});
        // The module says that the edit decides these fields, so it outweighs what was typed into them before.
        for (const tZakresPol zakres : zalezne)
            ZwolnijNadpisane(rozmowa_.Kolejnosc().Miejsca(zakres));
    }

    for (int okrazenie = 0; okrazenie < maxOkrazen && std::ranges::count(doObliczenia_, true) > 0; ++okrazenie) {
        ObliczZaznaczone();
        ZaznaczZalezneOdZmienionych();
    }
}

void TPrzeliczenie::Zaznacz(tMiejsca miejsca) {
    std::fill(doObliczenia_.begin() + miejsca.Od, doObliczenia_.begin() + miejsca.Koniec, true);
}

void TPrzeliczenie::Zaznacz(const QList<tZakresPol>& zakresy) {
    for (const tZakresPol zakres : zakresy)
        Zaznacz(rozmowa_.Kolejnosc().Miejsca(zakres));
}

void TPrzeliczenie::ZwolnijNadpisane(tMiejsca miejsca) {
    for (int miejsce = miejsca.Od; miejsce < miejsca.Koniec; ++miejsce)
        stan_.Nadpisane.Zapomnij(rozmowa_.Klucz(rozmowa_.Kolejnosc()[miejsce]));
}

void TPrzeliczenie::ObliczZaznaczone() {
    // The length is read at each step, since an answer may cut the order during the sweep.
    for (int miejsce = 0; miejsce < rozmowa_.Kolejnosc().Dlugosc(); ++miejsce) {
        if (!doObliczenia_[miejsce])
            continue;
        doObliczenia_[miejsce] = false;
        ObliczMiejsce(miejsce);
    }
    // The module may have said that its fields end earlier.
    doObliczenia_.resize(rozmowa_.Kolejnosc().Dlugosc());
}

void TPrzeliczenie::ZaznaczZalezneOdZmienionych() {
    if (swiezoZmienione_.isEmpty())
        return;
    for (const quint16 pole : std::exchange(swiezoZmienione_, {}))
        Zaznacz(rozmowa_.ZalezneOd(pole));
    // The questions above named other fields as the edited one; this survey gives the module the
    // real edit back.
    rozmowa_.Rozpocznij(stronica_);
}

void TPrzeliczenie::ObliczMiejsce(int miejsce) {
    const TNrPola klucz = rozmowa_.Klucz(rozmowa_.Kolejnosc()[miejsce]);
    if (stan_.PolaWObliczeniu.contains(klucz))
        return;
    stan_.PolaWObliczeniu << klucz;
    // Releases the field on every way out, or later passes would skip it for good.
    const auto zwolnij = qScopeGuard([&] { stan_.PolaWObliczeniu.removeOne(klucz); });

    if (ZestawDogonil())
        rozmowa_.Rozpocznij(stronica_);
    const tOdpowiedzModulu odpowiedz = rozmowa_.ZapytajOMiejsce(tKodModulu::Oblicz, miejsce);
    Zaznacz(odpowiedz.DoPrzeliczenia);
    // The ranges just marked may cover this very place, which would make the field due again right
    // after its calculation.
    doObliczenia_[miejsce] = false;
    if (!PrzyjmijWynik(klucz, odpowiedz))
        return;
    swiezoZmienione_ << klucz.Pole;
    // With ten places, a change at place 3 marks 4 to 9 for this sweep; a mark on place 1 waits
    // for the next round.
    Zaznacz(tMiejsca{miejsce + 1, rozmowa_.Kolejnosc().Dlugosc()});
}

bool TPrzeliczenie::ZestawDogonil() {
    THakiZestawu* const zestaw = formularz_.Dane().Zestaw;
    return zestaw && zestaw->PrzedPolem(formularz_);
}

/// Answers whether what depends on the field is due.
bool TPrzeliczenie::PrzyjmijWynik(TNrPola klucz, const tOdpowiedzModulu& odpowiedz) {
    if (stan_.Nadpisane.Zostaje(klucz, odpowiedz))
        return false;
    const bool byloNadpisane = stan_.Nadpisane.Zapomnij(klucz);
    if (!odpowiedz.Wynik || formularz_.PoleZablokowane(klucz))
        return false;

    // A typed formula stays only while it still gives the field's value.
    tDaneFormul& dane = formularz_.Dane();
    // A typed formula worth 30 survives a plain result of 30; a result of 35 without a formula
    // clears it.
    const bool zostawWzor =
        odpowiedz.Wzor.isEmpty() && !odpowiedz.WynikJestTekstem && *odpowiedz.Wynik == dane.DajWartosc(klucz);
    if (Zapisz(klucz, *odpowiedz.Wynik, zostawWzor ? zachowajWzor : odpowiedz.Wzor))
        return true;

    // A total typed ahead of its parts does not change when they arrive, yet other members watch only the total.
    if (byloNadpisane && dane.Zestaw)
        dane.Zestaw->ZmianaPola(dane.Alias, klucz.Pole);
    return false;
}

bool TPrzeliczenie::Zapisz(TNrPola klucz, const QString& tekst, const QString& wzor) {
    if (!formularz_.Dane().UstawWartosc(klucz, tekst, wzor))
        return false;
    stan_.Zmienione << klucz;
    zmienilo_ = true;
    return true;
}
