/*
 * Splits name=value lines at their first "=" and finds a line by its name.
 */
#include "arvlib/core/string_list_ex.h"

QString NazwaLinii(const QString& linia) {
    // Without "=", indexOf gives -1, and left(-1) returns the whole line.
    return linia.left(linia.indexOf('='));
}

QString WartoscLinii(const QString& linia) {
    const qsizetype znakRownosci = linia.indexOf('=');
    return znakRownosci < 0 ? QString() : linia.sliced(znakRownosci + 1);
}

int tStringListEx::IndexOfName(QStringView nazwa) const {
    for (int i = 0; i < size(); ++i) {
        // Comparing the position of "=" first keeps "Ab" from matching "Abc=1", where it stands at
        // 3, not 2.
        if (at(i).indexOf('=') == nazwa.size() && at(i).startsWith(nazwa, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
