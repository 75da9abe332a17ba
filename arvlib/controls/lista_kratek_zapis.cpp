#include "arvlib/controls/lista_kratek.h"

#include <QSignalBlocker>

#include <algorithm>

// The stored form of a check list's items: one list of values, in which each item has
//   from 11202   its text, nine states, enabled
//   in 10202     its text, three states, enabled
//   before       its text, checked, enabled, the first column's state
//   without one  its text

namespace {

constexpr char wlasciwoscWersji[] = "InternalVersion";
constexpr char wlasciwoscPozycji[] = "Strings";

constexpr int wersjaBiezaca = 11202;
constexpr int wersjaTrzechKolumn = 10202;

tCheckBoxStateEx StanZLiczby(int liczba) {
    return static_cast<tCheckBoxStateEx>(std::clamp(liczba, 0, static_cast<int>(tCheckBoxStateEx::Dodatkowy2)));
}

} // namespace

QVariantMap TRxCheckListBox0::ZapiszPozycje() const {
    QVariantList wartosci;
    for (int wiersz = 0; wiersz < count(); ++wiersz) {
        wartosci << item(wiersz)->text();
        for (TCheckNo kolumna = 1; kolumna <= maxKolumn; ++kolumna)
            wartosci << static_cast<int>(Stan(wiersz, kolumna));
        wartosci << EnabledItem(wiersz);
    }
    QVariantMap wlasciwosci{{wlasciwoscWersji, wersjaBiezaca}};
    if (!wartosci.isEmpty())
        wlasciwosci.insert(wlasciwoscPozycji, wartosci);
    return wlasciwosci;
}

void TRxCheckListBox0::WczytajPozycje(const QVariantMap& wlasciwosci) {
    const int wersja = wlasciwosci.value(wlasciwoscWersji).toInt();
    QVariantList wartosci = wlasciwosci.value(wlasciwoscPozycji).toList();
    const auto nastepna = [&] { return wartosci.isEmpty() ? QVariant() : wartosci.takeFirst(); };
    const int kolumny = wersja >= wersjaBiezaca ? maxKolumn : wersja == wersjaTrzechKolumn ? 3 : 0;

    const QSignalBlocker bezZgloszen(this);
    clear();
    while (!wartosci.isEmpty()) {
        const int wiersz = row(new QListWidgetItem(nastepna().toString(), this));
        if (kolumny > 0) {
            for (TCheckNo kolumna = 1; kolumna <= kolumny; ++kolumna)
                ZapiszStan(wiersz, kolumna, StanZLiczby(nastepna().toInt()));
            SetEnabledItem(wiersz, nastepna().toBool());
        } else if (wersja > 0) {
            nastepna(); // the state that follows tells more
            SetEnabledItem(wiersz, nastepna().toBool());
            ZapiszStan(wiersz, 1, StanZLiczby(nastepna().toInt()));
        }
    }
    SetCheckKind(checkKind_);
}
