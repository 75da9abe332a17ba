/*
 * Invents the values that a surveyed rule reads. Nothing is stored: each answer is worked out from
 * the state, the alias and the field, so a repeated question gets the same answer. Kwota, Tekst
 * and Data share the choice made by Rodzaj, so a field that is empty as an amount is also empty as
 * a text and a date.
 */
#include "modules/runtime/dostep/zapis_odczytow.h"

#include "modules/runtime/dostep/pola_formul.h"

#include <algorithm>
#include <array>

namespace {

// The order matters, as Tak and Czlonek compare states with "less than". Every state from 4 up is
// a mixed one.
enum : int { wszystkoPuste = 0, pusteWZestawie = 1, wszystkoWypelnione = 2, bezKratek = 3, mieszane = 4 };

/// In per cent, from state to state of the mixed ones.
constexpr std::array gestosci{10, 30, 50, 70, 90};

} // namespace

quint32 tZapisOdczytow::Los(const QString* alias, int pole, int kratka) const {
    // A null alias hashes like an empty one.
    const size_t los = qHashMulti(static_cast<size_t>(stan_), alias ? *alias : QString(), pole, kratka);
    return static_cast<quint32>(los ^ (los >> 32));
}

bool tZapisOdczytow::Wypelnione(const QString* alias, int pole, int kratka) const {
    // State 4 gives 10 per cent, state 8 gives 90, and state 9 starts again at 10.
    const int gestosc = gestosci.at((stan_ - mieszane) % gestosci.size());
    return static_cast<int>(Los(alias, pole, kratka) % 100) < gestosc;
}

tZapisOdczytow::tRodzaj tZapisOdczytow::Rodzaj(const QString* alias, int pole) const {
    switch (stan_) {
    case wszystkoPuste:
    case pusteWZestawie: return tRodzaj::Puste;
    case wszystkoWypelnione:
    case bezKratek: return tRodzaj::Duze;
    default:
        if (!Wypelnione(alias, pole, 0))
            return tRodzaj::Puste;
        // The remainder 0, 1 or 2 becomes Male, Duze or Ujemne, never Puste.
        return static_cast<tRodzaj>(1 + Los(alias, pole, 1) % 3);
    }
}

Real tZapisOdczytow::Kwota(const QString* alias, int pole) const {
    switch (Rodzaj(alias, pole)) {
    case tRodzaj::Puste: return 0;
    case tRodzaj::Male: return 1 + Los(alias, pole, 2) % 100;
    // Distinct, and larger for a later field, so that comparisons of two fields go either way.
    case tRodzaj::Duze: return 100000 + pole * 10 + Los(alias, pole, 2) % 10;
    // Converted to Real before the minus sign, since negating the unsigned number would wrap
    // round.
    case tRodzaj::Ujemne: return -Real(1 + Los(alias, pole, 2) % 100);
    }
    return 0;
}

int tZapisOdczytow::Numer(const QString* alias, int pole) const {
    // Negative amounts count as 0, so the result is 0 to 3; 100123 gives 3.
    return static_cast<int>(std::max<Real>(Kwota(alias, pole), 0)) % 4;
}

QString tZapisOdczytow::Tekst(const QString* alias, int pole) const {
    switch (Rodzaj(alias, pole)) {
    case tRodzaj::Puste: return {};
    case tRodzaj::Male: return "A";
    case tRodzaj::Duze: return "B" + QString::number(pole);
    case tRodzaj::Ujemne: return "1";
    }
    return {};
}

QDate tZapisOdczytow::Data(const QString* alias, int pole) const {
    switch (Rodzaj(alias, pole)) {
    case tRodzaj::Puste: return {};
    case tRodzaj::Male: return {1999, 12, 31};
    // The remainder keeps the date within 2000, at the latest 25 December, and so between the
    // other two dates.
    case tRodzaj::Duze: return QDate(2000, 1, 1).addDays(pole % 360);
    case tRodzaj::Ujemne: return {2001, 2, 15};
    }
    return {};
}

bool tZapisOdczytow::Tak(const QString* alias, int pole, std::span<const int> kratki) const {
    if (stan_ < wszystkoWypelnione || stan_ == bezKratek)
        return false;
    if (stan_ == wszystkoWypelnione)
        return true;
    // Adding 3 keeps boxes numbered from 0 clear of draws 0 to 2, which decide the field's kind
    // and amount.
    return std::ranges::any_of(kratki, [&](int kratka) { return Wypelnione(alias, pole, kratka + 3); });
}

tStanCzlonka tZapisOdczytow::Czlonek(const QString& alias) const {
    // A draw of 0 is absent, 1 present, 2 present and included. Field -1 keeps this draw apart
    // from those of the member's fields.
    const quint32 los = stan_ == wszystkoPuste ? 0 : stan_ < mieszane ? 2 : Los(&alias, -1, 0) % 3;
    return {alias, los != 0, los == 2};
}
